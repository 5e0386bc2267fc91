// The logo painted with GDI: its five frames forwards and backwards, ten a second.
#include <array>

#include "core/logo_sequence.h"
#include "core/saver_design.h"
#include "win32/display.h"
#include "win32/resource_ids.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// The constructor only loads the frames. start draws nothing and asks for a tick one interval
// later, and that tick draws the first frame.
class LogoDisplay final : public Display {
 public:
  LogoDisplay()
      : Display(FocusableDisplay::Logo, kLogoTwips),
        frames_{OwnedBitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST)),
                OwnedBitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 1)),
                OwnedBitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 2)),
                OwnedBitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 3)),
                OwnedBitmap(loadPictureResource(VORL_LOGO_PICTURE_FIRST + 4))} {}
  // Black until the first tick.
  std::optional<milliseconds> start(const TimeOfDay&) override { return milliseconds(kLogoIntervalMs); }
  bool tick(const TimeOfDay&, std::optional<milliseconds>& next) override {
    next = milliseconds(kLogoIntervalMs);
    // The index is not checked here, so logoTick has to stay from 0 to kLogoFrames - 1. Each frame
    // is drawn straight over the last one.
    picture().drawBitmap(frames_[static_cast<std::size_t>(logoTick(state_))].handle, 0, 0);
    return true;
  }

 private:
  // In the order of the resource numbers: index 2 holds VORL_LOGO_PICTURE_FIRST + 2.
  std::array<OwnedBitmap, kLogoFrames> frames_;
  LogoState state_;
};

}  // namespace

std::unique_ptr<Display> makeLogo() { return std::make_unique<LogoDisplay>(); }

}  // namespace vorl
