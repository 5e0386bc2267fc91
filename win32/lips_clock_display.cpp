// The lips clock painted with GDI: the lips picture drawn again under new hands on each new second.
#include "core/clock_hands.h"
#include "core/saver_design.h"
#include "win32/clock_painting.h"
#include "win32/display.h"
#include "win32/resource_ids.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

class LipsClockDisplay final : public Display {
 public:
  LipsClockDisplay()
      : Display(FocusableDisplay::LipsClock, kLipsClockTwips), lips_(loadPictureResource(VORL_LIPS_PICTURE)) {
    picture().drawBitmap(lips_.handle, 0, 0);
  }
  // The lips show no hands until the first tick, just after the next wall-clock second.
  std::optional<milliseconds> start(const TimeOfDay& now) override { return untilClockTick(now); }
  bool tick(const TimeOfDay& now, std::optional<milliseconds>& next) override {
    next = untilClockTick(now);
    const auto time = clockTickDue(lastSecond_, now);
    if (!time) return false;
    // The hands of the last second go with the picture drawn again under them.
    picture().fill(RGB(0, 0, 0));
    picture().drawBitmap(lips_.handle, 0, 0);
    paintHands(picture(), {0, 0, picture().width(), picture().height()}, kLipsHalfExtent, *time, kLipsClockStyle);
    return true;
  }

 private:
  OwnedBitmap lips_;
  std::int16_t lastSecond_ = 0;
};

}  // namespace

std::unique_ptr<Display> makeLipsClock() { return std::make_unique<LipsClockDisplay>(); }

}  // namespace vorl
