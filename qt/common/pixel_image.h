// The core's pixels and the toolkit's images, one as the other.
#pragma once

#include <QImage>

#include "core/pixels.h"

namespace vorl {

// The pixels as an image of the toolkit's 32-bit opaque format, without a copy: valid while they
// are.
inline QImage imageOf(const PixelImage& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                static_cast<qsizetype>(picture.width) * 4, QImage::Format_RGB32);
}

// The image's colours as pixels, whatever its format; a transparent part shows black.
PixelImage pixelsOf(const QImage& image);

}  // namespace vorl
