#include "qt/displays/lips_clock_display.h"

#include <QPainter>
#include <QString>

#include "core/failure.h"
#include "core/saver_design.h"
#include "core/setup_design.h"
#include "qt/displays/embedded_pictures.h"
#include "qt/displays/hand_painting.h"

namespace vorl {
namespace {

QImage lipsPicture() {
  const QImage lips(QString::fromLatin1(kLipsPicture));
  if (lips.isNull()) throw Failure(std::string("cannot read the embedded lips picture ") + kLipsPicture);
  return lips;
}

// A black surface of the box's size with the picture at its natural size at the top-left.
QImage surfaceWithPicture(const TwipsRect& box, const QImage& picture) {
  QImage surface(twipsToPixels(box.width), twipsToPixels(box.height), QImage::Format_RGB32);
  surface.fill(Qt::black);
  QPainter painter(&surface);
  painter.drawImage(0, 0, picture);
  return surface;
}

}  // namespace

LipsClockDisplay::LipsClockDisplay(QWidget* window)
    : Display(window, "lipsClock", kLipsClockTwips),
      background_(surfaceWithPicture(kLipsClockTwips, lipsPicture())),
      picture_(background_) {}

DisplayStep LipsClockDisplay::start(const TimeOfDay& now) {
  surface().setPicture(picture_);
  surface().setShown(true);
  return {picture_.rect(), untilClockTick(now)};
}

DisplayStep LipsClockDisplay::tick(const TimeOfDay& now) {
  DisplayStep step{std::nullopt, untilClockTick(now)};
  if (const auto time = clockTickDue(lastSecond_, now)) {
    drawHands(*time, kLipsClockStyle);
    surface().setPicture(picture_);
    step.changed = picture_.rect();
  }
  return step;
}

void LipsClockDisplay::drawHands(const ClockTime& time, const ClockStyle& style) {
  // The picture shares the background's pixels until the painter writes, which copies them, so
  // the background keeps no hands.
  picture_ = background_;
  paintHands(picture_, kLipsHalfExtent, time, style);
}

QImage lipsPreviewPicture() { return surfaceWithPicture(kLipsPreviewTwips, lipsPicture()); }

}  // namespace vorl
