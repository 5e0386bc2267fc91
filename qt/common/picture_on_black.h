// Painting a picture unscaled at a surface's top-left corner, black where it does not reach.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

namespace vorl {

// Paints the part of area that the picture covers from the picture, and the rest black, so a
// surface painted this way is opaque and needs no background.
inline void paintPictureOnBlack(QPainter& painter, const QImage& picture, const QRect& area) {
  const QRect shown = area.intersected(picture.rect());
  if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), picture, shown);
  for (const QRect& r : QRegion(area) - QRegion(shown)) painter.fillRect(r, Qt::black);
}

}  // namespace vorl
