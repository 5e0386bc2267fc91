#include "qt/setup/preview_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "qt/common/picture_on_black.h"

namespace vorl {

PreviewSurface::PreviewSurface(QWidget* parent, const char* name, const QRect& pixels, QImage picture)
    : QWidget(parent), picture_(std::move(picture)) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(pixels);
  // Every pixel is painted, so Qt need not clear the surface first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PreviewSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintPictureOnBlack(painter, picture_, event->rect());
}

}  // namespace vorl
