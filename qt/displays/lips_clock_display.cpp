#include "qt/displays/lips_clock_display.h"

#include <QPainter>
#include <QString>

#include "core/failure.h"
#include "core/saver_design.h"
#include "core/setup_design.h"
#include "qt/common/device_pixels.h"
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
QImage surfaceWithPicture(const TwipsRect& box, const QImage& picture, qreal ratio = 1) {
  QImage surface = deviceImage(QSize(twipsToPixels(box.width), twipsToPixels(box.height)), QImage::Format_RGB32, ratio);
  surface.fill(Qt::black);
  QPainter painter(&surface);
  painter.drawImage(0, 0, picture);
  return surface;
}

QRect logicalRect(const QImage& picture) { return QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()); }

}  // namespace

LipsClockDisplay::LipsClockDisplay(QWidget* window)
    : Display(window, "lipsClock", kLipsClockTwips),
      // Drawn at the screen's resolution, the lips scaled to it, for sharp hands.
      background_(surfaceWithPicture(kLipsClockTwips, lipsPicture(), window->devicePixelRatioF())),
      picture_(background_) {}

DisplayStep LipsClockDisplay::start(const TimeOfDay& now) {
  surface().setPicture(picture_);
  surface().setShown(true);
  return {logicalRect(picture_), untilClockTick(now)};
}

DisplayStep LipsClockDisplay::tick(const TimeOfDay& now) {
  DisplayStep step{std::nullopt, untilClockTick(now)};
  if (const auto time = clockTickDue(lastSecond_, now)) {
    drawHands(*time, kLipsClockStyle);
    surface().setPicture(picture_);
    step.changed = logicalRect(picture_);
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
