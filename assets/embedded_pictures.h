// Resource paths of the pictures compiled into the program from assets/.
#pragma once

#include "modes/logo_sequence.h"

namespace vorl {

// The lips shown behind the clock's hands: 320 x 200, 16 colours.
inline constexpr const char* kLipsPicture = ":/lips.bmp";

// Frame `n` (0 to kLogoFrames - 1) of the logo animation: 352 x 175, 8 bits per pixel.
// Any other `n` gives nullptr.
inline const char* LogoFramePath(int n) {
  constexpr const char* kFrames[kLogoFrames] = {":/logo0.bmp", ":/logo1.bmp", ":/logo2.bmp", ":/logo3.bmp",
                                                    ":/logo4.bmp"};
  return n >= 0 && n < kLogoFrames ? kFrames[n] : nullptr;
}

}  // namespace vorl
