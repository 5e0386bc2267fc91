// A picture held by GDI: a bitmap selected into a memory device context, drawn into and copied out.
#pragma once

#include <windows.h>

namespace vorl {

class GdiPicture {
 public:
  GdiPicture(int width, int height);  // black
  ~GdiPicture();
  GdiPicture(const GdiPicture&) = delete;
  GdiPicture& operator=(const GdiPicture&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void fill(COLORREF colour);
  // Copies the whole bitmap (a resource or a loaded file) to (x, y), clipped to the picture.
  void drawBitmap(HBITMAP bitmap, int x, int y);
  // Copies part of another picture to the same place here.
  void copyFrom(const GdiPicture& other, const RECT& part);
  COLORREF pixel(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// Owns a bitmap handle and deletes it.
struct OwnedBitmap {
  explicit OwnedBitmap(HBITMAP h) : handle(h) {}
  ~OwnedBitmap() { DeleteObject(handle); }
  OwnedBitmap(const OwnedBitmap&) = delete;
  OwnedBitmap& operator=(const OwnedBitmap&) = delete;
  HBITMAP handle;
};

// A bitmap resource of this program; throws Failure when it is missing.
HBITMAP loadPictureResource(int id);

}  // namespace vorl
