#include "qt/common/pixel_image.h"

#include <cstring>

namespace vorl {

PixelImage pixelsOf(const QImage& image) {
  // Premultiplied on black first, so that what is transparent shows black.
  QImage opaque = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  PixelImage pixels = PixelImage::black(opaque.width(), opaque.height());
  for (int y = 0; y < opaque.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(opaque.constScanLine(y));
    std::uint32_t* row = &pixels.pixels[index(0, y, pixels.width)];
    for (int x = 0; x < opaque.width(); ++x) row[x] = line[x] & 0x00FFFFFFu;
  }
  return pixels;
}

}  // namespace vorl
