/*
 * Breaks one clock reading into local time, so the fields and the fraction describe the same
 * moment.
 */
#include "app/time_of_day.h"

#include <sys/time.h>

#include <ctime>

namespace vorl {

TimeOfDay SystemClock::Now() const {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  const std::time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  TimeOfDay t;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  // 10:08:30.5 gives 36510.5; late in the day a float's steps are 1/128 s.
  t.secondsSinceMidnight = static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
                           static_cast<float>(now.tv_usec) / 1e6f;
  return t;
}

}  // namespace vorl
