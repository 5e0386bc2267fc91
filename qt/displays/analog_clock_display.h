// The analog clock display: the round face with its dial and three hands, ticking on the wall-clock second.
#pragma once

#include <QImage>
#include <cstdint>

#include "core/clock_hands.h"
#include "qt/displays/display.h"

namespace vorl {

// The face (circles, numeral panels, dial) is drawn once; each new second the dial is cleared,
// the three hands are drawn and only the dial's rectangle is shown anew.
class AnalogClockDisplay final : public Display {
 public:
  explicit AnalogClockDisplay(QWidget* window);

  DisplayStep start(const TimeOfDay& now) override;
  DisplayStep tick(const TimeOfDay& now) override;
  FocusableDisplay place() const override { return FocusableDisplay::ClockFace; }

  // The whole face as shown.
  const QImage& picture() const { return picture_; }
  // Clears the dial and draws minute, hour and second hand for the time.
  void drawHands(const ClockTime& time);

 private:
  // Puts the dial and the panels above it back into the picture; the rest never changes.
  void composeDial();

  QImage dial_;       // its background and the hands
  QImage aboveDial_;  // the panels above the dial, cut to the dial's rectangle, clear elsewhere
  QImage picture_;    // the face as shown
  std::int16_t lastSecond_ = 0;
};

}  // namespace vorl
