// The four displays painted with GDI.
#include <array>

#include "core/clock_face_design.h"
#include "core/failure.h"
#include "core/logo_sequence.h"
#include "core/saver_design.h"
#include "win32/clock_painting.h"
#include "win32/display.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// Owns a loaded bitmap.
struct Bitmap {
  explicit Bitmap(HBITMAP h) : handle(h) {}
  ~Bitmap() { DeleteObject(handle); }
  // A copy would delete the same handle a second time.
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  HBITMAP handle;
};

// The whole face is painted once, in the constructor; after that a tick repaints only the dial and
// the panels above it. The numerals stay loaded because those panels are copied from them again on
// each new second.
class AnalogClock final : public Display {
 public:
  AnalogClock()
      : Display(FocusableDisplay::ClockFace, kClockFaceTwips), numerals_(loadPictureResource(VORL_NUMERALS_PICTURE)) {
    paintFace(picture(), numerals_.handle);
  }
  std::optional<milliseconds> start(const TimeOfDay& now) override {
    std::optional<milliseconds> next;
    tick(now, next);
    return next;
  }
  bool tick(const TimeOfDay& now, std::optional<milliseconds>& next) override {
    // Set before the early return, so that a call finding no new second still leaves the caller a
    // time for the next tick.
    next = untilClockTick(now);
    const auto time = clockTickDue(lastSecond_, now);
    if (!time) return false;
    // The order makes the layers: the fill wipes the old hands, the new hands go on the bare dial,
    // and the panels then cover whatever part of a hand crosses them.
    const RECT dial = dialPixels();
    HBRUSH brush = CreateSolidBrush(paletteColour(kDialColour));
    FillRect(picture().dc(), &dial, brush);
    DeleteObject(brush);
    paintHands(picture(), dial, kDialHalfExtent, *time, kAnalogClockStyle);
    paintPanelsAboveDial(picture(), numerals_.handle);
    return true;
  }

 private:
  Bitmap numerals_;
  // Starts outside 0 to 59, so it equals no second of a minute before the first tick.
  std::int16_t lastSecond_ = -1;
};

class LipsClock final : public Display {
 public:
  LipsClock() : Display(FocusableDisplay::LipsClock, kLipsClockTwips), lips_(loadPictureResource(VORL_LIPS_PICTURE)) {}
  std::optional<milliseconds> start(const TimeOfDay& now) override {
    std::optional<milliseconds> next;
    // Ticking at once puts the hands in the first picture; the result is dropped because start
    // returns only the time.
    tick(now, next);
    return next;
  }
  bool tick(const TimeOfDay& now, std::optional<milliseconds>& next) override {
    next = untilClockTick(now);
    const auto time = clockTickDue(lastSecond_, now);
    if (!time) return false;
    // The hands of the last second go with the picture drawn again under them.
    picture().fill(RGB(0, 0, 0));
    // The bitmap goes over a black fill, so hands drawn beyond its edges are wiped too.
    picture().drawBitmap(lips_.handle, 0, 0);
    paintHands(picture(), {0, 0, picture().width(), picture().height()}, kLipsHalfExtent, *time, kLipsClockStyle);
    return true;
  }

 private:
  Bitmap lips_;
  std::int16_t lastSecond_ = -1;
};

// Moves one step per tick whatever the time of day, so its speed depends on the caller keeping to
// the interval in next.
class Logo final : public Display {
 public:
  Logo()
      : Display(FocusableDisplay::Logo, kLogoTwips),
        frames_{Bitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST)),
                Bitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 1)),
                Bitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 2)),
                Bitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 3)),
                Bitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 4))} {}
  std::optional<milliseconds> start(const TimeOfDay& now) override {
    std::optional<milliseconds> next;
    tick(now, next);
    return next;
  }
  bool tick(const TimeOfDay&, std::optional<milliseconds>& next) override {
    next = milliseconds(kLogoIntervalMs);
    // logoTick picks the index from state_; index 3 shows resource VORL_LOGO_PICTURE_FIRST + 3.
    // Nothing is cleared first, so a frame smaller than the last would leave its edges showing.
    picture().drawBitmap(frames_[static_cast<std::size_t>(logoTick(state_))].handle, 0, 0);
    return true;
  }

 private:
  // Built in place, since a Bitmap cannot be copied. A kLogoFrames other than five does not
  // compile with the five initialisers above.
  std::array<Bitmap, kLogoFrames> frames_;
  LogoState state_;
};

class CustomPicture final : public CustomPictureDisplay {
 public:
  CustomPicture() : CustomPictureDisplay(FocusableDisplay::CustomPicture, kCustomPictureTwips) {}
  std::optional<milliseconds> start(const TimeOfDay&) override { return std::nullopt; }
  bool tick(const TimeOfDay&, std::optional<milliseconds>& next) override {
    next.reset();
    return false;
  }
  void load(const std::string& utf8Path) override {
    // Done before the path is looked at, so an empty path or a failed load leaves black.
    picture().fill(RGB(0, 0, 0));
    if (utf8Path.empty()) return;
    const std::wstring path = wideFromUtf8(utf8Path);
    auto* bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) throw Failure("Cannot load the picture " + utf8Path);
    // Frees the bitmap on return, when its pixels are already in the picture.
    const Bitmap loaded(bitmap);
    // Its natural size, cut to the box.
    picture().drawBitmap(loaded.handle, 0, 0);
  }
};

}  // namespace

std::unique_ptr<Display> makeAnalogClock() { return std::make_unique<AnalogClock>(); }
std::unique_ptr<Display> makeLipsClock() { return std::make_unique<LipsClock>(); }
std::unique_ptr<Display> makeLogo() { return std::make_unique<Logo>(); }
std::unique_ptr<CustomPictureDisplay> makeCustomPicture() { return std::make_unique<CustomPicture>(); }

}  // namespace vorl
