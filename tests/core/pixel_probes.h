// Small pixel probes shared by the rendering tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/pixels.h"
#include "core/twips.h"

namespace vorl::testing {

// A pixel a shape covers wholly may still carry a few levels of the smoothing of an edge near it.
inline constexpr int kColourTolerance = 12;
// How much redder than green a pixel must be to count as part of the light red second hand.
inline constexpr int kRedMargin = 100;

// The colours the clocks are expected to show, written out here rather than taken from the
// program's palette, so that a wrong palette entry shows.
inline constexpr Rgb kExpectBlack{0, 0, 0};
inline constexpr Rgb kExpectDarkGrey{128, 128, 128};
inline constexpr Rgb kExpectLightGrey{192, 192, 192};
inline constexpr Rgb kExpectWhite{255, 255, 255};
inline constexpr Rgb kExpectRed{255, 0, 0};

inline std::string Describe(Rgb c) {
  std::ostringstream out;
  out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
  return out.str();
}

inline bool Contains(const PixelImage& image, PixelPoint at) {
  return at.x >= 0 && at.y >= 0 && at.x < image.width && at.y < image.height;
}

inline bool IsNear(Rgb c, Rgb expected, int tolerance = kColourTolerance) {
  return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
         std::abs(c.b - expected.b) <= tolerance;
}

inline ::testing::AssertionResult ColourNear(const PixelImage& image, PixelPoint at, Rgb expected) {
  if (!Contains(image, at))
    return ::testing::AssertionFailure() << "(" << at.x << ", " << at.y << ") lies outside the picture";
  const Rgb c = rgbOf(image.at(at.x, at.y));
  if (IsNear(c, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << at.x << ", " << at.y << ") is " << Describe(c) << ", expected "
                                       << Describe(expected);
}

// The largest excess of red over green within the area, clipped to the picture.
inline int Redness(const PixelImage& image, const PixelRect& area) {
  int most = -255;
  for (int y = std::max(area.top, 0); y < std::min(area.top + area.height, image.height); ++y)
    for (int x = std::max(area.left, 0); x < std::min(area.left + area.width, image.width); ++x) {
      const Rgb c = rgbOf(image.at(x, y));
      most = std::max(most, c.r - c.g);
    }
  return most;
}

// The pixel under a point of a surface's user coordinates (-half, -half) to (half, half), each
// axis fitted to the surface's pixel size, the surface's top-left corner at origin in the image.
inline PixelPoint UserToPixel(PixelPoint origin, PixelSize surface, double half, double ux, double uy) {
  return {origin.x + static_cast<int>(std::floor(surface.width / 2.0 + ux * surface.width / (2 * half))),
          origin.y + static_cast<int>(std::floor(surface.height / 2.0 + uy * surface.height / (2 * half)))};
}

// The part of a picture.
inline PixelImage Cut(const PixelImage& image, const PixelRect& part) {
  PixelImage out = PixelImage::black(part.width, part.height);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) out.pixels[index(x, y, part.width)] = image.at(part.left + x, part.top + y);
  return out;
}

}  // namespace vorl::testing
