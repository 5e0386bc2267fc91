// A display as an X window of its own, whose picture the X server holds and moves.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>


namespace vorl {

// The display is a child window of the saver window with a server-side pixmap as its
// background: a move is one request, after which the server copies the window and fills the
// uncovered strip with the parent's black background; nothing is repainted by the program.
// Pictures are uploaded once per change. The window takes the pointer's clicks and moves over
// itself, so they never reach the saver window, and shows the default arrow pointer.
class X11Surface final {
 public:
  // Whether the X server can hold the displays of the window: the platform is X11 and the
  // window's visual is 24-bit true colour in 32-bit pixels. Otherwise the caller paints through
  // the toolkit. Asks the server, so it is asked once per window.
  static bool canHold(std::uint32_t window);
  // A display of the window at the geometry (in the server's device pixels), showing the
  // picture, for a window that canHold; nothing off X11.
  static std::unique_ptr<X11Surface> create(std::uint32_t window, QRect geometry, const QImage& picture);
  ~X11Surface();
  X11Surface(const X11Surface&) = delete;
  X11Surface& operator=(const X11Surface&) = delete;

  // Uploads the changed part of the picture (all of it when changed is empty) and shows it.
  void setPicture(const QImage& picture, QRect changed);
  // Shows the frame kept under the key: uploaded the first time, from the server's copy after.
  void showFrame(int key, const QImage& frame);

  void move(QPoint topLeft);
  // Puts the window in front of its siblings.
  void raise();

 private:
  struct Connection;
  X11Surface(std::unique_ptr<Connection> x, std::uint32_t window, QSize size);
  std::uint32_t newPixmap();
  void upload(std::uint32_t pixmap, const QImage& picture, QRect area);
  void useBackground(std::uint32_t pixmap);

  std::unique_ptr<Connection> x_;
  std::uint32_t window_ = 0;
  QSize size_;
  std::uint32_t picture_ = 0;          // the pixmap that setPicture fills
  bool showsPicture_ = false;          // the window shows picture_, not a kept frame
  std::vector<std::uint32_t> frames_;  // the kept frames' pixmaps, by key
};

}  // namespace vorl
