// The logo display: five frames of the logo shown forwards and backwards, ten a second.
#pragma once

#include "core/logo_sequence.h"
#include "qt/displays/display.h"

namespace vorl {

// Black until its first tick; from then on it always shows one of the frames. Frame 0 is read at
// the start, the others when first needed, so the start does not wait for all five.
class LogoDisplay final : public Display {
 public:
  explicit LogoDisplay(QWidget* window);

  DisplayStep start(const TimeOfDay& now) override;
  DisplayStep tick(const TimeOfDay& now) override;
  FocusableDisplay place() const override { return FocusableDisplay::Logo; }

  const LogoState& state() const { return state_; }

 private:
  void loadFrame(int n);

  LogoState state_;
};

}  // namespace vorl
