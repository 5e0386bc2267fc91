// The lips clock: three hands over a picture of red lips, following the second.
#pragma once

#include <memory>

#include "core/displays/clock_display.h"

namespace vorl {

// The lips never change; each new second the hands are drawn anew over them.
class LipsClock final : public ClockDisplay {
 public:
  void draw(DrawList& out, double ratio) const override;

 protected:
  PixelRect handsArea() const override;
};

std::unique_ptr<Display> makeLipsClock();

// The lips as the setup dialog previews them, without hands, in a box of the logical size.
void drawLipsPreview(DrawList& out, PixelSize box, double ratio);

}  // namespace vorl
