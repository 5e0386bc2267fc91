// The analog clock painted with GDI: the face once, the dial and its hands on each new second.
#include "core/clock_face_design.h"
#include "core/clock_hands.h"
#include "core/saver_design.h"
#include "win32/clock_painting.h"
#include "win32/display.h"
#include "win32/resource_ids.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

class AnalogClockDisplay final : public Display {
 public:
  AnalogClockDisplay()
      : Display(FocusableDisplay::ClockFace, kClockFaceTwips), numerals_(loadPictureResource(VORL_NUMERALS_PICTURE)) {
    paintFace(picture(), numerals_.handle);
  }
  // The face shows no hands until the first tick, just after the next wall-clock second.
  std::optional<milliseconds> start(const TimeOfDay& now) override { return untilClockTick(now); }
  bool tick(const TimeOfDay& now, std::optional<milliseconds>& next) override {
    next = untilClockTick(now);
    const auto time = clockTickDue(lastSecond_, now);
    if (!time) return false;
    const RECT dial = dialPixels();
    HBRUSH brush = CreateSolidBrush(paletteColour(kDialColour));
    FillRect(picture().dc(), &dial, brush);
    DeleteObject(brush);
    paintHands(picture(), dial, kDialHalfExtent, *time, kAnalogClockStyle);
    paintPanelsAboveDial(picture(), numerals_.handle);
    return true;
  }

 private:
  OwnedBitmap numerals_;
  std::int16_t lastSecond_ = 0;
};

}  // namespace

std::unique_ptr<Display> makeAnalogClock() { return std::make_unique<AnalogClockDisplay>(); }

}  // namespace vorl
