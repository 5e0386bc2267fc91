// One display's surface in the saver: a fixed-size box showing what the display drew, at device resolution.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "core/drawing.h"

namespace vorl {

class NativeSurface;
class PictureStore;

// Holds the display's picture in device pixels and renders the drawing commands into it. On X11
// the X server holds the picture and moves the surface itself (X11Surface); elsewhere Qt paints
// it. (The saver on Wayland has a front end of its own, qt/wayland/.)
// Mouse input over the surface is taken here, so that it never reaches the window behind it.
class DisplaySurface final : public QWidget {
 public:
  // Black, at the box: device pixels relative to the window's top-left, at the ratio.
  DisplaySurface(QWidget* window, const char* name, const PixelRect& box, qreal ratio, const PictureStore& pictures);
  ~DisplaySurface() override;

  // Renders the commands inside area (device pixels of the surface) and shows the result. A
  // drawing with a repeat key is kept by that key where the picture is held natively, and shown
  // again from there when the key comes back.
  void draw(const PixelRect& area, const DrawList& list, std::optional<int> repeatKey);
  // Shows the picture (of the surface's size) as it is, as after a draw of it whole.
  void restore(const QImage& picture);
  // The top-left corner in device pixels relative to the window.
  void moveTo(PixelPoint topLeft);
  PixelPoint position() const { return position_; }
  // Puts the surface in front of its siblings.
  void raiseAbove();

  // Hands the surface to the X server as a child of the X window parent, for a window that
  // X11Surface::canHold; positions are then the parent's device pixels.
  void makeServerSide(std::uint32_t parent);

  // What it shows now, in device pixels.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QRect logicalGeometry() const;

  const PictureStore& pictures_;
  qreal ratio_;
  QImage picture_;
  PixelPoint position_;
  std::set<int> keptKeys_;  // drawings the native surface keeps
  std::unique_ptr<NativeSurface> native_;
};

}  // namespace vorl
