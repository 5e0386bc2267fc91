// The pictures a drawing may name: the program's own from its resources, and the user's once loaded.
#pragma once

#include <map>

#include "core/pictures.h"
#include "win32/pixels.h"

namespace vorl {

// The program's pictures are bitmap resources named after their asset files (core/pictures.h),
// read when first drawn, each once.
class PictureStore {
 public:
  // The picture; an empty one for the user's before it is loaded. Throws Failure when one of
  // the program's own is missing from the resources.
  const PixelImage& picture(Picture picture) const;
  void setCustom(PixelImage picture) { held_[Picture::Custom] = std::move(picture); }

 private:
  mutable std::map<Picture, PixelImage> held_;  // the program's pictures once read, and the user's
};

}  // namespace vorl
