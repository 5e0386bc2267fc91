/*
 * Carries out a draw list in order, with std::visit choosing the Renderer overload for each
 * command's type. One painter serves the whole list, so its clip carries over from one command to
 * the next. Rings and lines save and restore the painter, which keeps their pen, brush and
 * antialiasing away from later commands.
 */
#include "qt/common/draw_list_painter.h"

#include <QPainter>
#include <variant>

#include "qt/common/colours.h"
#include "qt/common/picture_store.h"

namespace vorl {
namespace {

QRectF toQRectF(const RectF& r) { return {r.left, r.top, r.width, r.height}; }

class Renderer {
 public:
  Renderer(QImage& picture, const PixelRect& area, const PictureStore& pictures)
      : painter_(&picture), area_(area.left, area.top, area.width, area.height), pictures_(pictures) {
    painter_.setClipRect(area_);
  }

  void operator()(const FillArea& c) { painter_.fillRect(toQRectF(c.area), toQColor(c.colour)); }

  void operator()(const DrawPicture& c) {
    const QImage& picture = pictures_.picture(c.picture);
    // The user's picture is null until it is loaded; the command then draws nothing.
    if (picture.isNull()) return;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, c.smooth);
    painter_.drawImage(toQRectF(c.target), picture, toQRectF(c.source));
  }

  void operator()(const DrawRing& c) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(toQColor(c.outline), c.outlineWidth));
    painter_.setBrush(toQColor(c.fill));
    painter_.drawEllipse(toQRectF(c.bounds));
    painter_.restore();
  }

  void operator()(const DrawLine& c) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(toQColor(c.colour), c.width, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(QPointF(c.from.x, c.from.y), QPointF(c.to.x, c.to.y));
    painter_.restore();
  }

  void operator()(const ClipTo& c) {
    // Replaces the previous clip instead of narrowing it. Cutting it to area_ keeps the pixels
    // outside untouched, and a command without an area brings back the whole of area_.
    painter_.setClipRect(c.area ? toQRectF(*c.area).intersected(area_) : QRectF(area_));
  }

 private:
  QPainter painter_;
  QRect area_;
  const PictureStore& pictures_;
};

}  // namespace

void paintDrawList(QImage& picture, const DrawList& list, const PixelRect& area, const PictureStore& pictures) {
  Renderer renderer(picture, area, pictures);
  for (const DrawCommand& command : list) std::visit(renderer, command);
}

}  // namespace vorl
