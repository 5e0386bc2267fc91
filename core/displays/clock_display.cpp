/*
 * Stores the time to draw and returns the area a tick changed.
 */
#include "core/displays/clock_display.h"

namespace vorl {

void ClockDisplay::begin(const TimeOfDay& now) { shown_ = clockStart(lastSecond_, now); }

std::optional<PixelRect> ClockDisplay::tick(const TimeOfDay& now) {
  const std::optional<ClockTime> time = clockTickDue(lastSecond_, now);
  // shown_ stays, so redraws between seconds repeat the same hands.
  if (!time) return std::nullopt;
  shown_ = time;
  return handsArea();
}

}  // namespace vorl
