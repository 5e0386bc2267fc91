// The analog clock display: the round face with its dial and hands, kept as one finished picture.
#pragma once

#include <QImage>

#include "modes/clock_hands.h"

namespace vorl {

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
  QImage face_;     // the face without hands
  QImage picture_;  // the face as shown
};

}  // namespace vorl
