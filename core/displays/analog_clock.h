// The analog clock: a round face with twelve numerals and a dial whose three hands follow the second.
#pragma once

#include <memory>

#include "core/displays/clock_display.h"

namespace vorl {

// The face (circles, numeral panels, dial) never changes; each new second only the dial does.
class AnalogClock final : public ClockDisplay {
 public:
  void draw(DrawList& out, double ratio) const override;

 protected:
  PixelRect handsArea() const override;
};

std::unique_ptr<Display> makeAnalogClock();

// The face as the setup dialog previews it, in a box of the logical size: black, the circles and
// all twelve panels, no dial and no hands.
void drawClockFacePreview(DrawList& out, PixelSize box, double ratio);

}  // namespace vorl
