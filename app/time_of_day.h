// The local time of day, reached through a small interface so that tests can fix it.
#pragma once

namespace vorl {

struct TimeOfDay {
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
  float secondsSinceMidnight = 0;  // with its fraction
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
 public:
  TimeOfDay Now() const override;
};

}  // namespace vorl
