// The lips clock: three hands over a picture of red lips, following the second.
#pragma once

#include "core/display_row.h"
#include "core/displays/clock_display.h"

namespace vorl {

// The lips never change; each new second the hands are drawn anew over them.
class LipsClock final : public ClockDisplay {
 public:
  void draw(DrawList& out, double ratio) const override;

 protected:
  PixelRect handsArea() const override;
};

extern const DisplayRow kLipsClockRow;

}  // namespace vorl
