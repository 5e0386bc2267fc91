#include "qt/common/pixel_image.h"

#include <cstring>

namespace vorl {

PixelImage pixelsOf(const QImage& image) {
  // Premultiplied on black first, so that what is transparent shows black.
  QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  PixelImage pixels = PixelImage::black(premultiplied.width(), premultiplied.height());
  for (int y = 0; y < premultiplied.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(premultiplied.constScanLine(y));
    std::uint32_t* row = &pixels.pixels[index(0, y, pixels.width)];
    for (int x = 0; x < premultiplied.width(); ++x) row[x] = opaque(line[x]);
  }
  return pixels;
}

}  // namespace vorl
