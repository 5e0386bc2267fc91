#include "qt/displays/analog_clock_display.h"

#include <QPainter>

#include "core/saver_design.h"
#include "qt/common/colours.h"
#include "qt/common/device_pixels.h"
#include "qt/displays/clock_face.h"
#include "qt/displays/hand_painting.h"

namespace vorl {

AnalogClockDisplay::AnalogClockDisplay(QWidget* window)
    : Display(window, "analogClock", kClockFaceTwips),
      // Drawn at the screen's resolution: sharp rings and hands on a scaled screen.
      dial_(deviceImage(dialRect().size(), QImage::Format_RGB32, window->devicePixelRatioF())),
      aboveDial_(deviceImage(dialRect().size(), QImage::Format_ARGB32_Premultiplied, window->devicePixelRatioF())),
      picture_(deviceImage(clockFaceSize(), QImage::Format_RGB32, window->devicePixelRatioF())) {
  const QRect dial = dialRect();
  dial_.fill(paletteQColor(kDialColour));

  // The face under the dial is painted whole once; the dial then covers its part of it.
  picture_.fill(Qt::black);
  {
    QPainter painter(&picture_);
    paintFaceLayer(painter, FaceLayer::BelowDial);
  }
  aboveDial_.fill(Qt::transparent);
  {
    QPainter painter(&aboveDial_);
    painter.translate(-dial.topLeft());
    paintFaceLayer(painter, FaceLayer::AboveDial);
  }
  {
    // Outside the dial the upper panels lie over the lower layer and never change again.
    QPainter painter(&picture_);
    paintFaceLayer(painter, FaceLayer::AboveDial);
  }
  composeDial();
}

DisplayStep AnalogClockDisplay::start(const TimeOfDay& now) {
  surface().setPicture(picture_);
  surface().setShown(true);
  return {QRect(QPoint(0, 0), clockFaceSize()), untilClockTick(now)};
}

DisplayStep AnalogClockDisplay::tick(const TimeOfDay& now) {
  DisplayStep step{std::nullopt, untilClockTick(now)};
  if (const auto time = clockTickDue(lastSecond_, now)) {
    drawHands(*time);
    surface().setPicture(picture_, dialRect());
    step.changed = dialRect();
  }
  return step;
}

void AnalogClockDisplay::drawHands(const ClockTime& time) {
  dial_.fill(paletteQColor(kDialColour));
  paintHands(dial_, kDialHalfExtent, time, kAnalogClockStyle);
  composeDial();
}

void AnalogClockDisplay::composeDial() {
  QPainter painter(&picture_);
  const QPoint at = dialRect().topLeft();
  painter.drawImage(at, dial_);
  painter.drawImage(at, aboveDial_);
}

}  // namespace vorl
