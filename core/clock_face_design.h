// The analog clock's face as designed: its size, its dial, its four circles and its twelve numeral panels.
#pragma once

#include <array>

#include "core/palette.h"
#include "core/twips.h"

namespace vorl {

// The dial within the face, in twips; the face's own box is the clock's place in the saver window
// (its row, in core/displays/analog_clock.cpp).
inline constexpr TwipsRect kDialTwips{585, 480, 1455, 1395};

// The dial's user coordinates run from (-1.5, -1.5) to (1.5, 1.5).
inline constexpr double kDialHalfExtent = 1.5;

// Light grey: the dial's background and the colour of the disc and the panels around it.
inline constexpr int kDialColour = kLightGrey;

struct FaceCircle {
  double left, top, width, height;  // the box, in twips; the circle is centred in it
  int colour;                       // a palette number
};

// Drawn largest first, so that each smaller circle lies on the one before it.
inline constexpr std::array<FaceCircle, 4> kFaceCircles{{
    {105, 45, 2430, 2355, kDarkGrey},
    {-105, 75, 2850, 2295, kWhite},
    {105, 135, 2415, 2175, kDarkGrey},
    {165, 180, 2295, 2085, kDialColour},
}};

// The dial lies between two layers of the face: the circles and eight numeral panels below it,
// the panels "10", "11", "4" and "1" above it.
enum class FaceLayer { BelowDial, AboveDial };

struct NumeralPanel {
  const char* caption;
  int left, top, width, height;  // twips, on the face
  FaceLayer layer;
};

// In the order of their numbers, from "12". The panels do not overlap one another, so only their place against the dial
// matters.
inline constexpr std::array<NumeralPanel, 12> kNumeralPanels{{
    {"12", 1200, 225, 255, 240, FaceLayer::BelowDial},
    {"1", 1725, 375, 135, 240, FaceLayer::AboveDial},
    {"2", 1995, 675, 195, 240, FaceLayer::BelowDial},
    {"3", 2115, 1125, 210, 240, FaceLayer::BelowDial},
    {"4", 1995, 1575, 165, 240, FaceLayer::AboveDial},
    {"5", 1695, 1860, 180, 240, FaceLayer::BelowDial},
    {"6", 1200, 1995, 255, 240, FaceLayer::BelowDial},
    {"7", 765, 1860, 165, 240, FaceLayer::BelowDial},
    {"8", 435, 1560, 165, 240, FaceLayer::BelowDial},
    {"9", 300, 1125, 180, 240, FaceLayer::BelowDial},
    {"10", 420, 690, 255, 240, FaceLayer::AboveDial},
    {"11", 750, 345, 180, 240, FaceLayer::AboveDial},
}};

}  // namespace vorl
