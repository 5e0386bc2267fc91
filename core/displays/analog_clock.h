// The analog clock: a round face with twelve numerals and a dial whose three hands follow the second.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/clock_hands.h"
#include "core/display.h"

namespace vorl {

// The face (circles, numeral panels, dial) never changes; each new second only the dial does.
class AnalogClock final : public Display {
 public:
  std::optional<PixelRect> tick(const TimeOfDay& now) override;
  void draw(DrawList& out, double ratio) const override;

  // The time the hands show; nothing before the first new second.
  const std::optional<ClockTime>& shownTime() const { return shown_; }

 private:
  std::int16_t lastSecond_ = 0;
  std::optional<ClockTime> shown_;
};

std::unique_ptr<Display> makeAnalogClock();

// The face as the setup dialog previews it, in a box of the logical size: black, the circles and
// all twelve panels, no dial and no hands.
void drawClockFacePreview(DrawList& out, PixelSize box, double ratio);

}  // namespace vorl
