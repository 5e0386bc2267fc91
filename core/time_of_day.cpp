/*
 * Turns a time of day into seconds, so 01:02:03.500 gives 3723.5, and reads the current one from
 * the platform layer.
 */
#include "core/time_of_day.h"

#include "core/platform/local_time.h"

namespace vorl {

float secondsSinceMidnight(const TimeOfDay& t) {
  return static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second) + static_cast<float>(t.millisecond) / 1000.0f;
}

TimeOfDay SystemClock::now() const {
  const platform::LocalTime local = platform::localTimeNow();
  return {local.hour, local.minute, local.second, local.millisecond};
}

}  // namespace vorl
