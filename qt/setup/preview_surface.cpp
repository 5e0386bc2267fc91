/*
 * Renders the preview into a pixel buffer whenever the scale is set; paint events then only copy
 * the exposed part of that image.
 */
#include "qt/setup/preview_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/draw_list_renderer.h"
#include "qt/common/pixel_image.h"
#include "qt/common/twips_rect.h"

namespace vorl {

PreviewSurface::PreviewSurface(QWidget* parent, const SetupControl& preview, const PictureStore& pictures)
    : QWidget(parent), preview_(preview), pictures_(pictures) {
  setObjectName(QString::fromLatin1(preview.name));
  // Every pixel is painted, so Qt need not clear the surface first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setScale(devicePixelRatioF());
}

void PreviewSurface::setScale(double scale) {
  const qreal ratio = devicePixelRatioF();
  // Widget geometry is in logical pixels, the buffer in device pixels: at scale 1.5 on a ratio 2
  // screen, the box is laid out at 0.75 but rendered at 1.5.
  setGeometry(pixelRect(preview_.box, scale / ratio));
  const PixelRect device = twipsToPixels(TwipsRect{0, 0, preview_.box.width, preview_.box.height}, scale);
  pixels_ = PixelImage::black(device.width, device.height);
  DrawList list;
  drawSetupPreview(list, preview_, scale);
  renderDrawList(pixels_.view(), list, device, pictures_);
  // The image lies over pixels_, so it is taken anew after the buffer is replaced.
  picture_ = imageOf(pixels_);
  picture_.setDevicePixelRatio(ratio);
  update();
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal r = picture_.devicePixelRatio();
  const QRectF area(event->rect());
  // The source rectangle counts image pixels, so at ratio 2 a logical x of 10 reads from column
  // 20.
  painter.drawImage(area, picture_, QRectF(area.x() * r, area.y() * r, area.width() * r, area.height() * r));
}

}  // namespace vorl
