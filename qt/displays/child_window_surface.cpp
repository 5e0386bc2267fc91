#include "qt/displays/child_window_surface.h"

#include <QPaintEvent>
#include <QPainter>

#include "qt/common/picture_on_black.h"
#include "qt/wayland/wayland_commit.h"

namespace vorl {

ChildWindowSurface::ChildWindowSurface(QWindow* parent, QRect geometry) : QRasterWindow(parent) {
  setGeometry(geometry);
  setCursor(Qt::ArrowCursor);
}

void ChildWindowSurface::setPicture(const QImage& picture, QRect changed) {
  picture_ = picture;
  update(changed.isEmpty() ? QRect(QPoint(0, 0), size()) : changed);
}

void ChildWindowSurface::setFrame(int index, const QImage& frame) {
  const auto at = static_cast<std::size_t>(index);
  if (frames_.size() <= at) frames_.resize(at + 1);
  frames_[at] = frame;
}

void ChildWindowSurface::showFrame(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= frames_.size()) return;
  picture_ = frames_[static_cast<std::size_t>(index)];
  update();
}

void ChildWindowSurface::setShown(bool shown) { setVisible(shown); }

void ChildWindowSurface::move(QPoint topLeft) {
  setPosition(topLeft);
  commitWithoutDrawing(parent());
}

void ChildWindowSurface::raise() { QRasterWindow::raise(); }

void ChildWindowSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintPictureOnBlack(painter, picture_, event->rect());
}

}  // namespace vorl
