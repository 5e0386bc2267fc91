// One display surface of the saver window: a fixed-size box showing a finished picture.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/twips.h"

namespace vorl {

class NativeSurface;

// Shows its picture unscaled at its top-left corner, cut at its edges, black beyond it. The
// picture is drawn elsewhere, once per change; the surface only shows it. On X11 the X server
// holds the picture and moves the surface itself (X11Surface); elsewhere Qt paints it. Mouse
// input over the surface is taken here, so that it never reaches the window behind it.
class DisplaySurface final : public QWidget {
 public:
  DisplaySurface(QWidget* parent, const char* name, const TwipsRect& design);
  ~DisplaySurface() override;

  // Shows the picture; changed, when given, is the only part that differs from the last one.
  void setPicture(const QImage& picture, QRect changed = {});
  // Pictures to switch between by index, each prepared once.
  void setFrame(int index, const QImage& frame);
  bool hasFrame(int index) const;
  void showFrame(int index);
  const QImage& picture() const { return picture_; }

  void setShown(bool shown);
  bool isShown() const { return shown_; }
  void moveTo(QPoint topLeft);
  QPoint position() const { return position_; }
  // Puts the surface in front of its siblings.
  void raiseAbove();
  // Hands the surface to the X server as a child of the X window parent, for a window that
  // X11Surface::canHold, at the screen's device pixel ratio: the surface is placed and sized in
  // device pixels and its pictures shown at their logical size. Surfaces made server-side later
  // lie in front of those made earlier.
  void makeServerSide(std::uint32_t parent, qreal ratio);
  // Hands the surface to the compositor as a child window of the window: a surface of its own,
  // moved without repainting anything.
  void makeChildWindow();
  bool isServerSide() const { return native_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Gives the native surface what the surface holds so far.
  void handOver();
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  std::vector<QImage> frames_;
  bool shown_ = false;
  QPoint position_;
  qreal ratio_ = 1;  // of the server-side surface
  std::unique_ptr<NativeSurface> native_;
};

}  // namespace vorl
