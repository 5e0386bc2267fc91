// A picture GDI can copy to a window: 32-bit pixels in a bitmap selected into a memory device context.
#pragma once

#include <windows.h>

#include "core/pixels.h"

namespace vorl {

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
