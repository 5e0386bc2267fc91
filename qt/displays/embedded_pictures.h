// Resource paths of the pictures compiled into the program from assets/.
#pragma once

#include "core/logo_sequence.h"

namespace vorl {

// The lips shown behind the clock's hands: 320 x 200, 16 colours.
inline constexpr const char* kLipsPicture = ":/lips.bmp";

// The analog clock's twelve numeral panels, drawn at their places on a black face: 174 x 165,
// 8 bits per pixel, the 256 greys.
inline constexpr const char* kNumeralPanelsPicture = ":/numerals.bmp";

// Frame `n` (0 to kLogoFrames - 1) of the logo animation: 352 x 175, 8 bits per pixel.
// Any other `n` gives nullptr.
inline const char* logoFramePath(int n) {
  constexpr const char* kFrames[kLogoFrames] = {":/logo0.bmp", ":/logo1.bmp", ":/logo2.bmp", ":/logo3.bmp",
                                                ":/logo4.bmp"};
  return n >= 0 && n < kLogoFrames ? kFrames[n] : nullptr;
}

}  // namespace vorl
