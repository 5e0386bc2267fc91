// A picture GDI can copy to a window: 32-bit pixels in a bitmap selected into a memory device context.
#pragma once

#include <windows.h>

#include "core/pixels.h"

namespace vorl {

// The header of a bitmap of 32-bit pixels of the size, rows from the top: the core's pixels as
// GDI takes and gives them, whatever the screen's depth.
BITMAPINFO pixelsBitmapInfo(int width, int height);

class GdiPicture {
 public:
  GdiPicture(int width, int height);  // black; throws Failure
  ~GdiPicture();
  GdiPicture(const GdiPicture&) = delete;
  GdiPicture& operator=(const GdiPicture&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  // The bitmap's own pixels, drawn into directly; GdiFlush before reading them after GDI drew.
  const Pixels& pixels() const { return pixels_; }

 private:
  Pixels pixels_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace vorl
