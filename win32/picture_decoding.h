// Decoding the user's picture on a thread of its own, so that a read that hangs never holds up the saver.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/twips.h"
#include "core/pixels.h"

namespace vorl {

// What a load came to: the picture, or an empty one and the reason it failed.
struct LoadedPicture {
  int request = 0;
  PixelImage picture;
  std::string failure;
};

// Reads and decodes the picture at path (UTF-8) and keeps its top-left part of at most visible.
// Bitmaps and every other format the system's imaging component reads (PNG, JPEG, GIF's first
// frame, TIFF, icons); a transparent part shows black. Throws Failure, naming path.
PixelImage decodePicture(const std::string& path, PixelSize visible);

// Runs decodePicture on a new thread, then posts message to window with the outcome as lParam,
// for takeLoadedPicture on the window's thread. A read that never ends keeps only its own thread.
void decodePictureAway(HWND window, UINT message, int request, const std::string& path, PixelSize visible);
std::unique_ptr<LoadedPicture> takeLoadedPicture(LPARAM lParam);

}  // namespace vorl
