/*
 * Builds the bold dialog font from a family looked up once per process, choosing pixel or point
 * units by whether the size is whole.
 */
#include "qt/setup/dialog_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "qt/common/fonts.h"

namespace vorl {
namespace {

constexpr const char* kFallbackFamily = "Arial";

QString registeredFamily() {
  // A missing file and a failed registration both give id -1, hence an empty list and the fallback
  // family.
  const std::optional<std::string> file = dialogFontFile();
  const int id = file ? QFontDatabase::addApplicationFont(QString::fromStdString(*file)) : -1;
  const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
  return families.isEmpty() ? QString::fromLatin1(kFallbackFamily) : families.first();
}

}  // namespace

QFont dialogFont(double pixelSize, double logicalDotsPerInch) {
  static const QString family = registeredFamily();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  // Whole pixels as pixels; a fraction only as points, which the toolkit renders at device pixels.
  const int whole = static_cast<int>(std::lround(pixelSize));
  // At 96 dots per inch, 13.5 pixels becomes 10.125 points, while 13 stays 13 pixels. Without a
  // usable density the size is rounded, to at least 1.
  if (std::abs(pixelSize - whole) < 1e-6 || logicalDotsPerInch <= 0)
    font.setPixelSize(std::max(whole, 1));
  else
    font.setPointSizeF(pixelSize * 72 / logicalDotsPerInch);
  return font;
}

}  // namespace vorl
