// The analog clock display: the round face with its dial and hands, kept as one finished picture.
#pragma once

#include <QImage>

#include "modes/clock_hands.h"

namespace vorl {

// The analog clock's hands: minute 2 pixels dark grey, hour 2 pixels black, second 1 pixel light red.
inline constexpr ClockStyle kAnalogClockStyle{2, 8, 0, 1, 12};

// The face (circles, numeral panels, dial) is drawn once; DrawHands clears the dial, draws the
// three hands and recomposes the picture, so showing or moving the display never repaints it.
class AnalogClock {
 public:
  AnalogClock();

  // The whole face, Picture2's size (2610 x 2475 twips).
  const QImage& picture() const { return picture_; }

  // Clears the dial and draws minute, hour and second hand for the time.
  void DrawHands(const ClockTime& time);

 private:
  // Puts the dial and the panels above it back into the picture; the rest never changes.
  void ComposeDial();

  QImage dial_;       // Picture3: its background and the hands
  QImage aboveDial_;  // the panels above the dial, cut to the dial's rectangle, clear elsewhere
  QImage picture_;    // the face as shown
};

}  // namespace vorl
