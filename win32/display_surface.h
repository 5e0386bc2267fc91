// One display's surface in the saver: its picture in device pixels, and the child window that shows it.
#pragma once

#include <windows.h>

#include "core/drawing.h"
#include "win32/gdi_picture.h"

namespace vorl {

class PictureStore;

// The picture is rendered from the display's drawing commands and copied to the window when it
// paints. Input over the window is the window's own: it never reaches the saver window behind.
class DisplaySurface {
 public:
  // Black, at the box: device pixels of the parent's client area. Without a parent there is no
  // window: someone else shows the picture (a preview does).
  DisplaySurface(HWND parent, const PixelRect& box);
  ~DisplaySurface();
  DisplaySurface(const DisplaySurface&) = delete;
  DisplaySurface& operator=(const DisplaySurface&) = delete;

  // Renders the commands inside area (device pixels of the surface) and shows the result.
  void draw(const PixelRect& area, const DrawList& list, const PictureStore& pictures);
  void moveTo(PixelPoint topLeft);
  const PixelRect& box() const { return box_; }
  const GdiPicture& picture() const { return picture_; }
  HWND window() const { return window_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  GdiPicture picture_;
  PixelRect box_;
  HWND window_ = nullptr;
};

}  // namespace vorl
