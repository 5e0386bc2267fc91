// The logo animation: five frames of the logo shown forwards and backwards, one a tick.
#pragma once

#include <optional>

#include "core/display.h"
#include "core/display_row.h"
#include "core/logo_sequence.h"

namespace vorl {

// Black until its first tick; from then on it shows one of the frames.
class Logo final : public Display {
 public:
  std::optional<PixelRect> tick(const TimeOfDay& now) override;
  void draw(DrawList& out, double ratio) const override;
  std::optional<int> repeatKey() const override { return shownFrame_; }

 private:
  LogoState state_;
  std::optional<int> shownFrame_;
};

extern const DisplayRow kLogoRow;

}  // namespace vorl
