// A display as a child window of the saver window: to a compositor, a surface of its own.
#pragma once

#include <QRasterWindow>
#include <vector>

#include "qt/common/native_surface.h"

namespace vorl {

// On Wayland a child window is a subsurface: a move is a new position for it and nothing is
// repainted, neither the display nor the black window behind it, which is painted once. The
// display repaints only when its picture changes. Pointer input over it stays with it, so it
// never reaches the saver window, and it shows the default arrow pointer. Places are in device
// pixels and pictures at device resolution; the window itself works in logical pixels.
class ChildWindowSurface final : public QRasterWindow, public NativeSurface {
 public:
  ChildWindowSurface(QWindow* parent, QRect logicalGeometry, qreal ratio);

  void setPicture(const QImage& picture, QRect changed) override;
  void setFrame(int index, const QImage& frame) override;
  void showFrame(int index) override;
  void setShown(bool shown) override;
  void move(QPoint topLeft) override;
  void raise() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal ratio_;
  QImage picture_;
  std::vector<QImage> frames_;
};

}  // namespace vorl
