// The analog clock: a round face with twelve numerals and a dial whose three hands follow the second.
#pragma once

#include "core/display_row.h"
#include "core/displays/clock_display.h"

namespace vorl {

// The face (circles, numeral panels, dial) never changes; each new second only the dial does.
class AnalogClock final : public ClockDisplay {
 public:
  void draw(DrawList& out, double ratio) const override;

 protected:
  PixelRect handsArea() const override;
};

extern const DisplayRow kAnalogClockRow;

}  // namespace vorl
