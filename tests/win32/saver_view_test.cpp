// The Windows saver window on the test's screen: what it shows of each clock, read back from the window, is the
// core's rendering tests' reference picture pixel for pixel, as on Linux.
#include "win32/saver_view.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/settings_file.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/reference_picture.h"
#include "tests/core/rendered_display.h"
#include "tests/core/scripted_random.h"
#include "tests/core/settings_bytes.h"
#include "win32/gdi_picture.h"

namespace vorl {
namespace {

using std::chrono::steady_clock;

// Handles the window messages of this thread, as the view's run does, until the condition holds
// or five seconds have gone.
bool HandleMessagesUntil(const std::function<bool()>& done) {
  const auto deadline = steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (steady_clock::now() > deadline) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

HWND SaverWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) {
        if (!IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// What the window shows at the box of its client area, copied from its device context.
PixelImage Shown(HWND window, const PixelRect& box) {
  const GdiPicture copy(box.width, box.height);
  const HDC dc = GetDC(window);
  BitBlt(copy.dc(), 0, 0, box.width, box.height, dc, box.left, box.top, SRCCOPY);
  ReleaseDC(window, dc);
  GdiFlush();
  PixelImage image = PixelImage::black(box.width, box.height);
  // The fourth byte is the system's; the colour is what counts.
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x) image.pixels[index(x, y, box.width)] = pixelOf(rgbOf(copy.pixels().at(x, y)));
  return image;
}

class Win32SaverViewTest : public ::testing::Test {
 protected:
  void TearDown() override { view.withdraw(); }

  // Starts a run of the display of the mode, then lets it move until the display lies wholly in
  // the window (its first place reaches a pixel past the screen's edge); returns its box there.
  PixelRect Run(const std::string& mode, DisplayKind kind) {
    testing::WriteBytes(folder.path() / "VORL.INI", testing::SettingsBytes(mode, ""));
    view.attach(session);
    view.followScreens();
    session.start();
    window = SaverWindow();
    EXPECT_NE(window, nullptr) << "no saver window";
    RECT client{};
    GetClientRect(window, &client);
    const auto inside = [&] {
      const std::optional<PlacedDisplay> placed = session.placed(kind);
      return placed && placed->box.left >= 0 && placed->box.top >= 0 &&
             placed->box.left + placed->box.width <= client.right &&
             placed->box.top + placed->box.height <= client.bottom;
    };
    EXPECT_TRUE(HandleMessagesUntil(inside)) << "the display never came wholly into the window";
    EXPECT_EQ(ended, "");
    return session.placed(kind) ? session.placed(kind)->box : PixelRect{};
  }

  testing::TempFolder folder;
  SettingsFile settings{folder.path() / "VORL.INI"};
  testing::FixedClock clock;  // 10:08:30
  testing::ScriptedRandom random{{}, 0.9f};
  Win32SaverView view;
  std::string ended;
  SaverSession session{view,
                       settings,
                       clock,
                       random,
                       {[this] { ended = "quietly"; }, [this](const std::string& f) { ended = "failure: " + f; }}};
  HWND window = nullptr;
};

TEST_F(Win32SaverViewTest, TheAnalogClockShowsTheReferencePicture) {
  const PixelRect box = Run("1", testing::kFace);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(testing::SamePixels(Shown(window, box), testing::ReferencePicture("analog_face_10_08_30")));
}

TEST_F(Win32SaverViewTest, TheLipsClockShowsTheReferencePicture) {
  const PixelRect box = Run("2", testing::kLips);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(testing::SamePixels(Shown(window, box), testing::ReferencePicture("lips_10_08_30")));
}

}  // namespace
}  // namespace vorl
