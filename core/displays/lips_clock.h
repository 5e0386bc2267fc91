// The lips clock: three hands over a picture of red lips, following the second.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/clock_hands.h"
#include "core/display.h"

namespace vorl {

// The lips never change; each new second the hands are drawn anew over them.
class LipsClock final : public Display {
 public:
  std::optional<PixelRect> tick(const TimeOfDay& now) override;
  void draw(DrawList& out, double ratio) const override;

  const std::optional<ClockTime>& shownTime() const { return shown_; }

 private:
  std::int16_t lastSecond_ = 0;
  std::optional<ClockTime> shown_;
};

std::unique_ptr<Display> makeLipsClock();

// The lips as the setup dialog previews them, without hands, in a box of the logical size.
void drawLipsPreview(DrawList& out, PixelSize box, double ratio);

}  // namespace vorl
