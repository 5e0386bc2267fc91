/*
 * When clockTickDue gives no time, the shown time stays and no area is reported.
 */
#include "core/displays/clock_display.h"

namespace vorl {

std::optional<PixelRect> ClockDisplay::tick(const TimeOfDay& now) {
  const std::optional<ClockTime> time = clockTickDue(lastSecond_, now);
  if (!time) return std::nullopt;
  shown_ = time;
  return handsArea();
}

}  // namespace vorl
