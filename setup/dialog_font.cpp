/*
 * Makes bold fonts of a given pixel size from one font file, or from a fallback family when that
 * file gives none.
 */
#include "setup/dialog_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace vorl {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
constexpr const char* kFallbackFamily = "Arial";

QString RegisteredFamily() {
  const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
  return families.isEmpty() ? QString::fromLatin1(kFallbackFamily) : families.first();
}

}  // namespace

QFont DialogFont(int pixelSize) {
  // Initialised on the first call only, so the file is registered once; the QGuiApplication must
  // exist by then.
  static const QString family = RegisteredFamily();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace vorl
