// The saver window: full screen and black, it runs the chosen display, drifts it and ends on input.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/desktop_layout.h"
#include "core/keyboard.h"
#include "core/motion.h"
#include "core/pointer_test.h"
#include "core/random_source.h"
#include "core/saver_start.h"
#include "core/time_of_day.h"
#include "qt/displays/display.h"

namespace vorl {

class CustomPictureDisplay;
class DesktopWatcher;

// Wires timers and input to the program's logic and to the displays; it holds no display's
// state. The time of day, the random source and the way the program ends are seams.
class SaverWindow final : public QWidget, public SaverDisplays {
 public:
  SaverWindow(const Clock& clock, std::function<void()> endProgram);
  ~SaverWindow() override;

  void setRandom(std::unique_ptr<RandomSource> random);

  // Shows the window over every screen, the display drifting on the primary one. The window
  // follows the screens as they change, and waits for one to appear if there is none.
  void showSaver();
  // Draws into a window made by someone else (a screen-saver daemon's, by its X id) instead of
  // a window of the saver's own. Called before any display starts; the window's owner ends the run.
  void drawInto(std::uint32_t hostWindow);
  bool drawsIntoHost() const { return hostWindow_ != 0; }
  // Hides the window for a setup run; its motion goes on unseen.
  void runHidden();

  // SaverDisplays: each creates the display and starts it with its own timer.
  void showAnalogClock() override;
  void showLipsClock() override;
  void showLogo() override;
  void showCustomPicture() override;
  void loadCustomPicture(const std::string& path) override;

  // The displays started, in the order they were.
  std::vector<Display*> displays() const;
  ShownDisplays shownDisplays() const;
  const MotionState& motion() const { return motion_; }
  // Where the display drifts, in the window's pixels; empty until the saver is shown.
  QRect driftArea() const;
  const PointerMemory& pointerMemory() const { return pointer_; }
  const QTimer& motionTimer() const { return motionTimer_; }
  // The timer of the display started n-th.
  const QTimer& displayTimer(std::size_t n) const;

  // One step of the motion and one tick of the display started n-th, for tests to step
  // without waiting.
  void moveDisplays();
  void tickDisplay(std::size_t n);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;
  QPaintEngine* paintEngine() const override;

 private:
  struct Running;

  void start(std::unique_ptr<Display> display);
  void schedule(Running& running, const DisplayStep& step);
  bool serverHoldsDisplays();
  void paintNothingOurselves();
  void grabKeyboardWhenMapped(int triesLeft);
  void cover(const std::optional<DesktopLayout>& layout);
  std::uint32_t surfaceParent();

  const Clock& clock_;
  std::function<void()> endProgram_;
  std::unique_ptr<RandomSource> random_;
  MotionState motion_;
  PointerMemory pointer_;
  QTimer motionTimer_;
  std::vector<std::unique_ptr<Running>> running_;
  CustomPictureDisplay* customPicture_ = nullptr;
  QElapsedTimer hiddenSince_;  // valid while the window is hidden for a setup run
  qint64 hiddenTicks_ = 0;
  bool pressedOnBackground_ = false;
  bool serverPaints_ = false;
  std::optional<bool> serverHolds_;  // asked once per window
  DesktopWatcher* desktop_;          // a child of the window
  std::uint32_t hostWindow_ = 0;
};

}  // namespace vorl
