// Logical pixels to device pixels, for pictures and places handed to the X server directly.
#pragma once

#include <QImage>
#include <QRect>

namespace vorl {

// The area in device pixels: every edge scaled by the ratio and rounded outwards, so that a
// changed area never loses its edge pixels.
QRect toDevicePixels(QRect logical, qreal ratio);
QPoint toDevicePixels(QPoint logical, qreal ratio);

// The picture at the device size of a surface of logicalSize. A picture already drawn at device
// resolution is returned as it is; the program's bitmaps and the custom picture are scaled:
// nearest-pixel at whole ratios, where every pixel becomes a sharp square, smoothly otherwise,
// where a nearest scaling would make uneven columns and rows.
QImage atDeviceSize(const QImage& picture, QSize logicalSize, qreal ratio);

// A picture to draw a surface of logicalSize at device resolution: ratio times as many pixels
// each way, with painters working in logical coordinates on it.
QImage deviceImage(QSize logicalSize, QImage::Format format, qreal ratio);

}  // namespace vorl
