/*
 * Keeps one bitmap selected in its own memory device context for the object's whole life, so GDI
 * calls and direct pixel writes reach the same memory.
 */
#include "win32/gdi_picture.h"

#include <cstring>
#include <string>

#include "core/failure.h"

namespace vorl {

BITMAPINFO pixelsBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // Negative, because GDI takes a positive height to mean that the bottom row comes first.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

GdiPicture::GdiPicture(int width, int height) {
  // A 32-bit section, so that its bits are the renderer's pixels.
  const BITMAPINFO info = pixelsBitmapInfo(width, height);
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  if (dc_ && width > 0 && height > 0) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap_) {
    // The destructor does not run when a constructor throws, so the context is released here.
    if (dc_) DeleteDC(dc_);
    throw Failure("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
  }
  previous_ = SelectObject(dc_, bitmap_);
  pixels_ = {static_cast<std::uint32_t*>(bits), width, height};
  std::memset(bits, 0, static_cast<std::size_t>(width) * height * 4);
}

GdiPicture::~GdiPicture() {
  // GDI does not delete a bitmap still selected into a context, so the previous one goes back
  // first.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

}  // namespace vorl
