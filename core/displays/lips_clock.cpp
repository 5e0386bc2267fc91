#include "core/displays/lips_clock.h"

#include "core/display_table.h"

namespace vorl {
namespace {

// The hands' user coordinates run from (-2, -2) to (2, 2) over the whole surface, so they turn
// about the surface's centre, a little right of and below the picture's.
constexpr double kHalfExtent = 2;

// Minute and hour hand 5 pixels wide in light and dark grey, the second hand 2 pixels light red.
constexpr ClockStyle kStyle{5, kLightGrey, kDarkGrey, 2, kLightRed};

}  // namespace

std::optional<PixelRect> LipsClock::tick(const TimeOfDay& now) {
  const std::optional<ClockTime> time = clockTickDue(lastSecond_, now);
  if (!time) return std::nullopt;
  shown_ = time;
  const PixelSize size = displaySize(DisplayKind::LipsClock);
  return PixelRect{0, 0, size.width, size.height};
}

void LipsClock::draw(DrawList& out, double ratio) const {
  const PixelSize size = displaySize(DisplayKind::LipsClock);
  drawOnBlack(out, size, ratio, Picture::Lips, pictureAsset(Picture::Lips)->size);
  if (shown_) drawHands(out, scaled({0, 0, size.width, size.height}, ratio), kHalfExtent, *shown_, kStyle, ratio);
}

std::unique_ptr<Display> makeLipsClock() { return std::make_unique<LipsClock>(); }

void drawLipsPreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio, Picture::Lips, pictureAsset(Picture::Lips)->size);
}

}  // namespace vorl
