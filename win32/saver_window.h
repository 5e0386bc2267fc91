// The saver window: black over every monitor, the displays drifting in it, input ending the run.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "core/motion.h"
#include "core/pointer_test.h"
#include "core/random_source.h"
#include "core/saver_start.h"
#include "win32/display.h"

namespace vorl {

class SaverWindow final : public SaverDisplays {
 public:
  // parent: nothing for the full-screen saver, or the window a preview is drawn in.
  explicit SaverWindow(HWND parent = nullptr);
  ~SaverWindow() override;

  void showAnalogClock() override;
  void showLipsClock() override;
  void showLogo() override;
  void showCustomPicture() override;
  void loadCustomPicture(const std::string& path) override;

  // Shows the window and runs until the program ends.
  [[noreturn]] void run();

 private:
  struct Shown {
    std::unique_ptr<Display> display;
    HWND window = nullptr;
  };
  static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK displayProcedure(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void add(std::unique_ptr<Display> display);
  void schedule(std::size_t index, std::optional<std::chrono::milliseconds> next);
  void tickDisplay(std::size_t index);
  void moveDisplays();
  void paintPreview(const RECT& area);
  void onClick(UINT message, LPARAM lParam);
  void onCharacter(char16_t character);

  HWND parent_;
  HWND window_ = nullptr;
  POINT origin_{};  // the primary monitor's top-left in the window
  std::vector<Shown> shown_;
  std::unique_ptr<GdiPicture> preview_;  // the preview's picture, of the given window's size
  CustomPictureDisplay* customPicture_ = nullptr;
  MotionState motion_;
  PointerMemory pointer_;
  std::unique_ptr<RandomSource> random_;
  bool pressedOnBackground_ = false;
};

}  // namespace vorl
