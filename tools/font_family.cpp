#include "tools/font_family.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>
#include <string>

#include "qt/common/fonts.h"

namespace vorl::tools {

QString LiberationSansBold() {
  static const QString family = [] {
    // The pictures must come out the same on every machine, so no other face may stand in.
    const std::optional<std::string> file = boldFontFile("Liberation Sans");
    if (!file) throw std::runtime_error("Liberation Sans Bold is not installed");
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(*file));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw std::runtime_error("cannot load " + *file);
    return families.first();
  }();
  return family;
}

}  // namespace vorl::tools
