#include "core/displays/lips_clock.h"

namespace vorl {
namespace {

// The lips' first place and their size in the saver window.
constexpr TwipsRect kBox{105, -15, 5055, 3015};

// The hands' user coordinates run from (-2, -2) to (2, 2) over the whole surface, so they turn
// about the surface's centre, a little right of and below the picture's.
constexpr double kHalfExtent = 2;

// Minute and hour hand 5 pixels wide in light and dark grey, the second hand 2 pixels light red.
constexpr ClockStyle kStyle{5, kLightGrey, kDarkGrey, 2, kLightRed};

std::unique_ptr<Display> make() { return std::make_unique<LipsClock>(); }

// The lips as the setup dialog previews them, without hands.
void drawPreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio, Picture::Lips, pictureAsset(Picture::Lips)->size);
}

constexpr Picture kPictures[] = {Picture::Lips};

}  // namespace

PixelRect LipsClock::handsArea() const {
  const PixelSize size = boxSize(kBox);
  return {0, 0, size.width, size.height};
}

void LipsClock::draw(DrawList& out, double ratio) const {
  const PixelSize size = boxSize(kBox);
  drawOnBlack(out, size, ratio, Picture::Lips, pictureAsset(Picture::Lips)->size);
  if (shownTime())
    drawHands(out, scaled({0, 0, size.width, size.height}, ratio), kHalfExtent, *shownTime(), kStyle, ratio);
}

constexpr DisplayRow kLipsClockRow{
    .name = "lipsClock",
    .modeCode = "2",
    .box = kBox,
    .focusPlace = 0,  // first in the saver window's tab order
    .tick = TickKind::EachSecond,
    .pictures = kPictures,
    .make = &make,
    .option = {"lipsOption", "Lips Clock", {2985, 2640, 1380, 255}, 50, 17},
    .preview = SetupPreview{"lipsPreview", {1665, -405, 4680, 3015}, 80, &drawPreview},
};

}  // namespace vorl
