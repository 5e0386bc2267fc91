/*
 * Splits one gettimeofday reading into local time fields, so seconds and milliseconds agree;
 * 250999 microseconds give 250 milliseconds.
 */
#include "core/platform/local_time.h"

#include <sys/time.h>

#include <ctime>

namespace vorl::platform {

LocalTime localTimeNow() {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  const std::time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 1000)};
}

}  // namespace vorl::platform
