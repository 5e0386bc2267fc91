// What a display surface hands its pictures and moves to when a window system object shows it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace vorl {

// A surface shown by the window system itself (an X window whose pixmap the server holds, or a
// child window that is a surface of its own to the compositor). Places and pictures are in the
// object's own pixels.
class NativeSurface {
 public:
  virtual ~NativeSurface() = default;
  // Shows the picture; only the changed part (all of it when empty) differs from the last one.
  virtual void setPicture(const QImage& picture, QRect changed) = 0;
  // Keeps a picture, to be shown later by its index.
  virtual void setFrame(int index, const QImage& frame) = 0;
  virtual void showFrame(int index) = 0;
  virtual void setShown(bool shown) = 0;
  virtual void move(QPoint topLeft) = 0;
  // Puts the surface in front of its siblings.
  virtual void raise() = 0;
};

}  // namespace vorl
