#include "qt/displays/hand_painting.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

namespace vorl {

void paintHands(QImage& surface, double halfExtent, const ClockTime& time, const ClockStyle& style) {
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::Antialiasing, true);
  // In logical pixels: a picture drawn at device resolution is ratio times larger.
  const QSizeF size = surface.deviceIndependentSize();
  const qreal ratio = surface.devicePixelRatio();
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  painter.scale(size.width() / (2 * halfExtent), size.height() / (2 * halfExtent));
  for (const HandStroke& stroke : handStrokes(time, style)) {
    painter.save();
    // A cosmetic pen keeps its width in pixels under the unequal scale of the two axes; round
    // ends are what the surfaces' ordinary wide lines have.
    QPen pen(QColor(stroke.color.r, stroke.color.g, stroke.color.b), stroke.width * ratio, Qt::SolidLine,
             Qt::RoundCap);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), QPointF(stroke.to.x, stroke.to.y));
    painter.restore();
  }
}

}  // namespace vorl
