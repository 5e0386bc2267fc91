// Draws the frames of the logo animation: the wordmark over a world map, and a growing flare.
#pragma once

#include "tools/indexed_image.h"

namespace vorl::tools {

// Width and height of every logo frame, in pixels.
inline constexpr int kLogoWidth = 352;
inline constexpr int kLogoHeight = 175;

// Palette sizes: frame 0 needs no colours for the flare, the later frames do.
inline constexpr int kGlintPaletteSize = 206;
inline constexpr int kFlarePaletteSize = 256;

// Frame `frame` (0 to kLogoFrames - 1) reduced to its palette.
IndexedImage MakeLogoFrame(int frame);

}  // namespace vorl::tools
