// The program's own pictures on Linux: compiled into the program as the toolkit's resources, named after their asset files.
#pragma once

#include "core/pictures.h"
#include "core/pixels.h"

namespace vorl {

// The picture's resource (":/lips.bmp") as pixels. Throws Failure when it cannot be read; a
// PictureStore reads each once, when first drawn.
PixelImage readProgramPicture(const PictureAsset& asset);

}  // namespace vorl
