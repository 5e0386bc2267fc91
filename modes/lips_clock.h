// The lips clock display: three hands drawn over the lips picture, kept as one finished picture.
#pragma once

#include <QImage>

#include "modes/clock_hands.h"

namespace vorl {

class LipsClock {
 public:
  // Loads the embedded lips picture; throws Failure when it cannot be read.
  LipsClock();

  // Picture1's size (5055 x 3015 twips): the lips picture at the top-left, black elsewhere.
  const QImage& picture() const { return picture_; }

  // Clears back to the lips picture and draws the hands in the style's widths and colours.
  void DrawHands(const ClockTime& time, const ClockStyle& style);

 private:
  QImage background_;  // the surface with the lips picture and no hands
  QImage picture_;     // the surface as shown
};

// The setup dialog's lips preview, 4680 x 3015 twips: the lips picture at its top-left, black
// elsewhere, no hands. Throws Failure when the embedded picture cannot be read.
QImage LipsPreviewPicture();

}  // namespace vorl
