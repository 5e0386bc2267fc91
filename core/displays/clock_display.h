// What both clocks share: the once-a-second rule and the time their hands show.
#pragma once

#include <cstdint>
#include <optional>

#include "core/clock_hands.h"
#include "core/display.h"

namespace vorl {

// A clock shows its hands for the current time from its first frame on; after that it changes
// only when the second of the time of day does, and then its hands show the new time.
class ClockDisplay : public Display {
 public:
  void begin(const TimeOfDay& now) final;
  std::optional<PixelRect> tick(const TimeOfDay& now) final;

  // The time the hands show; nothing before the clock has begun.
  const std::optional<ClockTime>& shownTime() const { return shown_; }

 protected:
  // The part of the display that a new second changes, in logical pixels of its box.
  virtual PixelRect handsArea() const = 0;

 private:
  std::int16_t lastSecond_ = 0;
  std::optional<ClockTime> shown_;
};

}  // namespace vorl
