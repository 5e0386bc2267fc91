#include "win32/gdi_picture.h"

#include <string>

#include "core/failure.h"

namespace vorl {

GdiPicture::GdiPicture(int width, int height) : width_(width), height_(height) {
  // A 32-bit section whatever the screen's depth, so that colours read back exactly as drawn.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc_ || !bitmap_)
    throw Failure("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
  previous_ = SelectObject(dc_, bitmap_);
  fill(RGB(0, 0, 0));
}

GdiPicture::~GdiPicture() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void GdiPicture::fill(COLORREF colour) {
  const RECT all{0, 0, width_, height_};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

void GdiPicture::drawBitmap(HBITMAP bitmap, int x, int y) {
  BITMAP size{};
  GetObjectW(bitmap, sizeof(size), &size);
  HDC source = CreateCompatibleDC(dc_);
  const HGDIOBJ old = SelectObject(source, bitmap);
  BitBlt(dc_, x, y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

void GdiPicture::copyFrom(const GdiPicture& other, const RECT& part) {
  BitBlt(dc_, part.left, part.top, part.right - part.left, part.bottom - part.top, other.dc(), part.left, part.top,
         SRCCOPY);
}

HBITMAP loadPictureResource(int id) {
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) throw Failure("cannot load the program's picture resource " + std::to_string(id));
  return bitmap;
}

}  // namespace vorl
