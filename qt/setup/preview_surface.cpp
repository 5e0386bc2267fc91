/*
 * Renders a setup preview once into an image in device pixels, and each paint copies the exposed
 * part of it to the widget.
 */
#include "qt/setup/preview_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "qt/common/draw_list_painter.h"
#include "qt/common/twips_rect.h"

namespace vorl {

PreviewSurface::PreviewSurface(QWidget* parent, const SetupControl& preview, const PictureStore& pictures)
    : QWidget(parent) {
  setObjectName(QString::fromLatin1(preview.name));
  setGeometry(pixelRect(preview.box));
  // Every pixel is painted, so Qt need not clear the surface first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  const qreal ratio = devicePixelRatioF();
  const PixelRect device = toDevicePixels({0, 0, width(), height()}, ratio);
  picture_ = QImage(device.width, device.height, QImage::Format_RGB32);
  picture_.fill(Qt::black);
  DrawList list;
  drawSetupPreview(list, preview, ratio);
  paintDrawList(picture_, list, device, pictures);
  // Set after the drawing, since a painter on an image with a ratio would scale the device pixels
  // again.
  picture_.setDevicePixelRatio(ratio);
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal r = picture_.devicePixelRatio();
  const QRectF area(event->rect());
  // The source is in image pixels: at a ratio of 1.5, x 10 and width 20 read from 15 and width 30.
  painter.drawImage(area, picture_, QRectF(area.x() * r, area.y() * r, area.width() * r, area.height() * r));
}

}  // namespace vorl
