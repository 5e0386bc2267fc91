// The custom picture painted with GDI: a bitmap file at its natural size, cut to the box.
#include "core/failure.h"
#include "core/saver_design.h"
#include "win32/display.h"
#include "win32/wide_text.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// All drawing happens in load: start gives no tick time and tick clears it, so the picture stays
// as the last load left it.
class CustomPicture final : public CustomPictureDisplay {
 public:
  CustomPicture() : CustomPictureDisplay(FocusableDisplay::CustomPicture, kCustomPictureTwips) {}
  std::optional<milliseconds> start(const TimeOfDay&) override { return std::nullopt; }
  bool tick(const TimeOfDay&, std::optional<milliseconds>& next) override {
    next.reset();
    return false;
  }
  // The box is blackened before anything can fail, so a throw leaves it black instead of showing
  // the previous picture. The fill also clears what a smaller new bitmap would not cover.
  void load(const std::string& utf8Path) override {
    picture().fill(RGB(0, 0, 0));
    if (utf8Path.empty()) return;
    const std::wstring path = wideFromUtf8(utf8Path);
    // Sizes of 0 without LR_DEFAULTSIZE keep the file's own size.
    auto* bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) throw Failure("Cannot load the picture " + utf8Path);
    const OwnedBitmap loaded(bitmap);
    picture().drawBitmap(loaded.handle, 0, 0);
  }
};

}  // namespace

std::unique_ptr<CustomPictureDisplay> makeCustomPicture() { return std::make_unique<CustomPicture>(); }

}  // namespace vorl
