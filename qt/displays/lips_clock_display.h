// The lips clock display: three clock hands over a picture of red lips, ticking on the wall-clock second.
#pragma once

#include <QImage>
#include <cstdint>

#include "core/clock_hands.h"
#include "qt/displays/display.h"

namespace vorl {

class LipsClockDisplay final : public Display {
 public:
  // Reads the embedded lips picture; throws Failure when it cannot be read.
  explicit LipsClockDisplay(QWidget* window);

  DisplayStep start(const TimeOfDay& now) override;
  DisplayStep tick(const TimeOfDay& now) override;
  FocusableDisplay place() const override { return FocusableDisplay::LipsClock; }

  // The surface as shown: the lips picture at the top-left, black elsewhere, and the hands.
  const QImage& picture() const { return picture_; }
  // Clears back to the lips picture and draws the hands in the style's widths and colours.
  void drawHands(const ClockTime& time, const ClockStyle& style);

 private:
  QImage background_;  // the surface with the lips picture and no hands
  QImage picture_;     // the surface as shown
  std::int16_t lastSecond_ = 0;
};

// The setup dialog's lips preview, 4680 x 3015 twips: the lips picture at its top-left, black
// elsewhere, no hands. Throws Failure when the embedded picture cannot be read.
QImage lipsPreviewPicture();

}  // namespace vorl
