/*
 * Each tick advances the sequence state and decodes the frame it names only when the surface does
 * not hold that frame yet, so a frame shown before comes back without its file being read again.
 */
#include "qt/displays/logo_display.h"

#include <QImage>
#include <QString>

#include "core/saver_design.h"
#include "qt/displays/embedded_pictures.h"

namespace vorl {
namespace {

constexpr std::chrono::milliseconds kInterval{kLogoIntervalMs};

}  // namespace

LogoDisplay::LogoDisplay(QWidget* window) : Display(window, "logo", kLogoTwips) {}

DisplayStep LogoDisplay::start(const TimeOfDay&) {
  loadFrame(0);
  surface().setShown(true);
  // No frame is shown yet, so no changed area is reported.
  return {std::nullopt, kInterval};
}

DisplayStep LogoDisplay::tick(const TimeOfDay&) {
  const int frame = logoTick(state_);
  if (!surface().hasFrame(frame)) loadFrame(frame);
  surface().showFrame(frame);
  return {surface().rect(), kInterval};
}

void LogoDisplay::loadFrame(int n) {
  surface().setFrame(n, QImage(QString::fromLatin1(logoFramePath(n))).convertToFormat(QImage::Format_RGB32));
}

}  // namespace vorl
