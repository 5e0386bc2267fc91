// Draws the lips picture shown behind the clock's hands.
#pragma once

#include "tools/indexed_image.h"

namespace vorl::tools {

// Width and height of the lips picture, in pixels.
inline constexpr int kLipsWidth = 320;
inline constexpr int kLipsHeight = 200;

// The lips reduced to their 16-colour palette: index 0 black, then thirteen reds from
// (17, 0, 0) to (221, 0, 0), then two light pinks for the teeth and the gloss.
IndexedImage MakeLipsPicture();

}  // namespace vorl::tools
