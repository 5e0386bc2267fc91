// Painting a picture unscaled at a surface's top-left corner, black where it does not reach.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace vorl {

// Paints the part of area that the picture covers from the picture, and the rest black, so a
// surface painted this way is opaque and needs no background.
// The area is in logical pixels; a picture drawn at device resolution covers its logical size.
inline void paintPictureOnBlack(QPainter& painter, const QImage& picture, const QRect& area) {
  const qreal r = picture.devicePixelRatio();
  const QRect logical(QPoint(0, 0), picture.deviceIndependentSize().toSize());
  const QRect shown = area.intersected(logical);
  if (!shown.isEmpty())
    painter.drawImage(QRectF(shown), picture,
                      QRectF(shown.x() * r, shown.y() * r, shown.width() * r, shown.height() * r));
  for (const QRect& r : QRegion(area) - QRegion(shown)) painter.fillRect(r, Qt::black);
}

}  // namespace vorl
