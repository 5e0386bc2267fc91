// The program's own pictures on Windows: bitmap resources named after their asset files (core/pictures.h).
#pragma once

#include "core/pictures.h"
#include "core/pixels.h"

namespace vorl {

// The picture's bitmap resource as pixels, whatever depth it is stored in. Throws Failure when
// the resource is missing; a PictureStore reads each once, when first drawn.
PixelImage readProgramPicture(const PictureAsset& asset);

}  // namespace vorl
