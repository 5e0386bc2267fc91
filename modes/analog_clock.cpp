#include "modes/analog_clock.h"

#include <QPainter>

#include "modes/clock_face.h"
#include "modes/hand_painting.h"

namespace vorl {
namespace {

// The dial's user coordinates run from (-1.5, -1.5) to (1.5, 1.5).
constexpr double kDialHalfExtent = 1.5;

}  // namespace

AnalogClock::AnalogClock()
    : dial_(DialRect().size(), QImage::Format_RGB32),
      aboveDial_(DialRect().size(), QImage::Format_ARGB32_Premultiplied),
      picture_(ClockFaceSize(), QImage::Format_RGB32) {
  const QRect dial = DialRect();
  dial_.fill(kDialColor);

  // The face under the dial is painted whole once; the dial then covers its part of it.
  picture_.fill(Qt::black);
  {
    QPainter painter(&picture_);
    PaintFaceLayer(painter, FaceLayer::BelowDial);
  }

  aboveDial_.fill(Qt::transparent);
  {
    QPainter painter(&aboveDial_);
    painter.translate(-dial.topLeft());
    PaintFaceLayer(painter, FaceLayer::AboveDial);
  }
  {
    // Outside the dial the upper panels lie over the lower layer and never change again.
    QPainter painter(&picture_);
    PaintFaceLayer(painter, FaceLayer::AboveDial);
  }
  ComposeDial();
}

void AnalogClock::DrawHands(const ClockTime& time) {
  dial_.fill(kDialColor);
  PaintHands(dial_, kDialHalfExtent, time, kAnalogClockStyle);
  ComposeDial();
}

void AnalogClock::ComposeDial() {
  QPainter painter(&picture_);
  const QPoint at = DialRect().topLeft();
  painter.drawImage(at, dial_);
  painter.drawImage(at, aboveDial_);
}

}  // namespace vorl
