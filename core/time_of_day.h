// The local time of day, reached through a small interface so that tests can fix it.
#pragma once

namespace vorl {

struct TimeOfDay {
  int hour = 0;         // 0 to 23
  int minute = 0;       // 0 to 59
  int second = 0;       // 0 to 59
  int millisecond = 0;  // 0 to 999
};

// Seconds since midnight with their fraction, in single precision: the random generator's seed.
float secondsSinceMidnight(const TimeOfDay& time);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay now() const = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
 public:
  TimeOfDay now() const override;
};

}  // namespace vorl
