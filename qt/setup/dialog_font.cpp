/*
 * Finds the dialog font's family once, on first use, and builds a bold font of it at the size
 * asked for.
 */
#include "qt/setup/dialog_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "qt/common/fonts.h"

namespace vorl {
namespace {

constexpr const char* kFallbackFamily = "Arial";

QString registeredFamily() {
  const std::optional<std::string> file = dialogFontFile();
  // -1 covers both no file and a file Qt cannot load; either way the fallback family is used.
  const int id = file ? QFontDatabase::addApplicationFont(QString::fromStdString(*file)) : -1;
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
  return families.isEmpty() ? QString::fromLatin1(kFallbackFamily) : families.first();
}

}  // namespace

QFont dialogFont(int pixelSize) {
  static const QString family = registeredFamily();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace vorl
