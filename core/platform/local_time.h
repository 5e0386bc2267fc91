// The machine's local time of day, read from the system.
#pragma once

namespace vorl::platform {

struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

LocalTime localTimeNow();

}  // namespace vorl::platform
