// Conversion between twips, the unit of every position and size in the program, and logical pixels.
#pragma once

#include <cmath>

namespace vorl {

// Positions, sizes and pointer coordinates are kept in twips (1/1440 inch). At the usual 96 dots
// per inch a logical pixel is 15 twips; this is the only place that knows it.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

}  // namespace vorl
