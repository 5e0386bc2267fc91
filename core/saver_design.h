// The saver window as designed: where each display lies and how big it is, in twips.
#pragma once

#include "core/clock_hands.h"
#include "core/twips.h"

namespace vorl {

// Every display starts at its design place and is moved by the motion from the first tick on.
inline constexpr TwipsRect kLipsClockTwips{105, -15, 5055, 3015};
inline constexpr TwipsRect kClockFaceTwips{-15, 15, 2610, 2475};
inline constexpr TwipsRect kLogoTwips{-15, 15, 5265, 2910};
inline constexpr TwipsRect kCustomPictureTwips{45, -60, 5670, 3225};

// The lips clock's user coordinates run from (-2, -2) to (2, 2) over its whole surface, so the
// hands turn about the surface's centre, a little right of and below the picture's.
inline constexpr double kLipsHalfExtent = 2;

// The clocks' hands: line widths in pixels and colours of the 16-colour palette. The lips clock
// draws minute and hour hand 5 pixels wide in light and dark grey, the second hand 2 pixels
// light red; the analog clock 2 pixels dark grey and black, the second hand 1 pixel light red.
inline constexpr ClockStyle kLipsClockStyle{5, kLightGrey, kDarkGrey, 2, kLightRed};
inline constexpr ClockStyle kAnalogClockStyle{2, kDarkGrey, kBlack, 1, kLightRed};

// How often the logo shows its next frame, in milliseconds.
inline constexpr int kLogoIntervalMs = 100;

}  // namespace vorl
