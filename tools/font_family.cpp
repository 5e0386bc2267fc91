#include "tools/font_family.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace vorl::tools {

QString LiberationSansBold() {
  static const QString family = [] {
    constexpr const char* kFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFile));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) throw std::runtime_error(std::string("cannot load ") + kFile);
    return families.first();
  }();
  return family;
}

}  // namespace vorl::tools
