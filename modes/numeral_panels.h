// The analog clock's twelve numeral panels, SSPanel1(0) to SSPanel1(11): their captions, their
// boxes on the face and whether they lie below or above the dial.
#pragma once

#include <array>

namespace vorl {

// The dial lies between two layers of the face: the circles and eight numeral panels below it,
// the panels "10", "11", "4" and "1" above it.
enum class FaceLayer { BelowDial, AboveDial };

struct NumeralPanel {
  const char* caption;
  int left, top, width, height;  // twips, on the face
  FaceLayer layer;
};

// In index order. The panels do not overlap one another, so only their place against the dial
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
