/*
 * Shows one current picture in a child window. setPicture and showFrame replace picture_ and
 * request a repaint, which paintEvent carries out later. Callers work in device pixels, so ratio_
 * converts areas and positions to logical ones and is set on the pictures too.
 */
#include "qt/displays/child_window_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "qt/common/picture_on_black.h"
#include "qt/wayland/wayland_commit.h"

namespace vorl {
namespace {

QImage atRatio(QImage picture, qreal ratio) {
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace

ChildWindowSurface::ChildWindowSurface(QWindow* parent, QRect logicalGeometry, qreal ratio)
    : QRasterWindow(parent), ratio_(ratio) {
  setGeometry(logicalGeometry);
  setCursor(Qt::ArrowCursor);
}

void ChildWindowSurface::setPicture(const QImage& picture, QRect changed) {
  picture_ = atRatio(picture, ratio_);
  if (changed.isEmpty()) {
    update();
    return;
  }
  // Rounds outwards so that no changed pixel is missed: at ratio 1.5, x 10 with width 10 spans
  // 6.67 to 13.33 and becomes 6 to 14.
  update(QRectF(changed.x() / ratio_, changed.y() / ratio_, changed.width() / ratio_, changed.height() / ratio_)
             .toAlignedRect());
}

void ChildWindowSurface::setFrame(int index, const QImage& frame) {
  const auto at = static_cast<std::size_t>(index);
  if (frames_.size() <= at) frames_.resize(at + 1);
  // The deep copy keeps the stored frame independent of the caller's pixels.
  frames_[at] = atRatio(frame.copy(), ratio_);
}

void ChildWindowSurface::showFrame(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= frames_.size()) return;
  picture_ = frames_[static_cast<std::size_t>(index)];
  update();
}

void ChildWindowSurface::setShown(bool shown) { setVisible(shown); }

void ChildWindowSurface::move(QPoint topLeft) {
  setPosition(static_cast<int>(std::lround(topLeft.x() / ratio_)), static_cast<int>(std::lround(topLeft.y() / ratio_)));
  // Wayland applies a subsurface's new position when its parent surface is committed.
  commitWithoutDrawing(parent());
}

void ChildWindowSurface::raise() { QRasterWindow::raise(); }

void ChildWindowSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintPictureOnBlack(painter, picture_, event->rect());
}

}  // namespace vorl
