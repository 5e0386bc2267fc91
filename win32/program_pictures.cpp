#include "win32/program_pictures.h"

#include <windows.h>

#include "core/failure.h"
#include "win32/gdi_picture.h"
#include "win32/wide_text.h"

namespace vorl {
namespace {

// The bitmap resource of the name, as 32-bit pixels whatever depth it is stored in.
PixelImage loadResource(const char* name) {
  // A section keeps the bitmap's own colours, whatever the screen's depth.
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), wideFromUtf8(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) throw Failure(std::string("cannot load the program's picture ") + name);
  BITMAP size{};
  GetObjectW(bitmap, sizeof(size), &size);
  PixelImage image{size.bmWidth, size.bmHeight,
                   std::vector<std::uint32_t>(static_cast<std::size_t>(size.bmWidth) * size.bmHeight)};
  BITMAPINFO info = pixelsBitmapInfo(size.bmWidth, size.bmHeight);
  const HDC screen = GetDC(nullptr);
  const int rows =
      GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.bmHeight), image.pixels.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  if (rows != size.bmHeight) throw Failure(std::string("cannot read the program's picture ") + name);
  // The fourth byte is the system's; each pixel keeps only its colour.
  for (std::uint32_t& pixel : image.pixels) pixel = opaque(pixel);
  return image;
}

}  // namespace

PixelImage readProgramPicture(const PictureAsset& asset) { return loadResource(asset.file); }

}  // namespace vorl
