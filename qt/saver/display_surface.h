// One display's surface in the saver's window on X11: a fixed-size box showing the display's picture at device resolution.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/pixels.h"
#include "core/twips.h"

namespace vorl {

class X11Surface;

// Shows the pictures the session renders. On X11 the X server holds the picture and moves the
// surface itself (X11Surface); elsewhere Qt paints it from a copy. (The saver on Wayland has a
// front end of its own, qt/wayland/.) Mouse input over the surface is taken here, so that it
// never reaches the window behind it.
class DisplaySurface final : public QWidget {
 public:
  // Black, at the box: device pixels relative to the window's top-left, at the ratio.
  DisplaySurface(QWidget* window, const char* name, const PixelRect& box, qreal ratio);
  ~DisplaySurface() override;

  // Shows the picture (of the surface's size); only the changed part differs from what it
  // showed. A kept frame (by its key) is held by the X server once and shown from there again.
  void showPicture(const PixelImage& picture, const PixelRect& changed, std::optional<int> frame);
  // The top-left corner in device pixels relative to the window.
  void moveTo(PixelPoint topLeft);
  // Puts the surface in front of its siblings.
  void raiseAbove();

  // Hands the surface to the X server as a child of the X window parent, for a window that
  // X11Surface::canHold, right after it is made; positions are then the parent's device pixels.
  void makeServerSide(std::uint32_t parent);

  // What Qt paints, in device pixels; null while the X server holds the picture.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  qreal ratio_;
  PixelRect box_;   // where it was made, for the hand-over to the server
  QImage picture_;  // what Qt paints
  std::unique_ptr<X11Surface> server_;
};

}  // namespace vorl
