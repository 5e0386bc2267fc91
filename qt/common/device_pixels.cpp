/*
 * Converts logical geometry to device pixels and sizes pictures to match. Both picture functions
 * take their device size from the rectangle conversion, so atDeviceSize recognises an image that
 * deviceImage made for the same size and ratio.
 */
#include "qt/common/device_pixels.h"

#include <cmath>

namespace vorl {

QPoint toDevicePixels(QPoint logical, qreal ratio) {
  return {static_cast<int>(std::lround(logical.x() * ratio)), static_cast<int>(std::lround(logical.y() * ratio))};
}

QRect toDevicePixels(QRect logical, qreal ratio) {
  if (logical.isEmpty()) return {};
  const int left = static_cast<int>(std::floor(logical.left() * ratio));
  const int top = static_cast<int>(std::floor(logical.top() * ratio));
  // right() is the last pixel inside, so 1 is added to get the edge and taken off again below. At
  // ratio 1.5, x 1 with width 3 has edges 1.5 and 6, giving pixels 1 to 5.
  const int right = static_cast<int>(std::ceil((logical.right() + 1) * ratio));
  const int bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The pixels start uninitialised, so the caller must fill them.
QImage deviceImage(QSize logicalSize, QImage::Format format, qreal ratio) {
  QImage image(toDevicePixels(QRect(QPoint(0, 0), logicalSize), ratio).size(), format);
  image.setDevicePixelRatio(ratio);
  return image;
}

QImage atDeviceSize(const QImage& picture, QSize logicalSize, qreal ratio) {
  const QSize device = toDevicePixels(QRect(QPoint(0, 0), logicalSize), ratio).size();
  if (picture.isNull() || picture.size() == device || ratio == 1.0) return picture;
  // The picture covers the surface from its top-left corner at its natural logical size.
  const QSize scaled(static_cast<int>(std::lround(picture.width() / picture.devicePixelRatio() * ratio)),
                     static_cast<int>(std::lround(picture.height() / picture.devicePixelRatio() * ratio)));
  const bool whole = std::floor(ratio) == ratio;
  QImage result = picture.scaled(scaled, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
  result.setDevicePixelRatio(ratio);
  return result;
}

}  // namespace vorl
