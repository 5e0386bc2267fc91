// Conversion between twips, the unit of every position and size in the program, and logical pixels.
#pragma once

#include <cmath>

namespace vorl {

// Positions, sizes and pointer coordinates are kept in twips (1/1440 inch). At the usual 96 dots
// per inch a logical pixel is 15 twips; this is the only place that knows it.
inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// A box of a window design: its left and top edge in its parent and its size, all in twips.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The same box in pixels, each edge rounded on its own.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline PixelRect twipsToPixels(const TwipsRect& r) {
  return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

}  // namespace vorl
