// The lips clock display: three hands drawn over the lips picture, kept as one finished picture.
#pragma once

#include <QImage>

#include "modes/clock_hands.h"

namespace vorl {

class LipsClock {
 public:
  LipsClock();

  // Picture1's size (5055 x 3015 twips): the lips picture at the top-left, black elsewhere.
  const QImage& picture() const { return picture_; }

  // Clears back to the lips picture and draws the hands in the style's widths and colours.
  void DrawHands(const ClockTime& time, const ClockStyle& style);

 private:
  QImage background_;
  QImage picture_;
};

}  // namespace vorl
