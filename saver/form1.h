// The saver window: full screen, black, with its four displays, its timers and its exit on input.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/saver_start.h"
#include "app/time_of_day.h"
#include "modes/clock_hands.h"
#include "modes/logo_sequence.h"
#include "saver/keyboard.h"
#include "saver/motion.h"
#include "saver/pointer_test.h"
#include "saver/random_source.h"

namespace vorl {

class AnalogClock;
class DisplaySurface;
class LipsClock;

// The run-time values of the window. Slot 0 and slot 10 hold the second each clock drew last;
// slots 2, 4, 6 and 8 are the motion state.
struct StateSlots {
  std::int16_t lipsSecond = 0;    // slot 0
  MotionState motion;             // slots 2, 4, 6, 8
  std::int16_t analogSecond = 0;  // slot 10
};

// Form1 wires timers, painting and input to the program's logic; the logic itself lives in
// toolkit-free code. The time of day, the random source and the way the program ends are seams.
class Form1 final : public QWidget, public SaverDisplays {
 public:
  Form1(const Clock& clock, std::function<void()> endProgram);
  ~Form1() override;

  // The load step's last two steps: the lips clock's colours and the seeded random generator.
  void SetColours(std::int16_t hour, std::int16_t minute, std::int16_t second);
  void SetRandom(std::unique_ptr<RandomSource> random);

  // Shows the window over the whole primary screen.
  void ShowSaver();
  // Hides the window for a setup run; its motion timer goes on ticking unseen.
  void RunHidden();

  // SaverDisplays
  void ShowAnalogClock() override;
  void ShowLipsClock() override;
  void ShowLogo() override;
  void ShowCustomBox() override;
  void LoadCustomPicture(const std::string& path) override;

  // The displays, in stacking order from the front.
  DisplaySurface* Picture4 = nullptr;
  DisplaySurface* An = nullptr;
  DisplaySurface* Picture2 = nullptr;
  DisplaySurface* Picture1 = nullptr;

  QTimer Timer1;  // lips clock, 100 ms
  QTimer Timer2;  // motion, 10 ms, running from creation
  QTimer Timer3;  // analog clock, 1000 ms
  QTimer Timer4;  // logo animation, 100 ms

  const StateSlots& StateSlotsTable() const { return slots_; }
  const PointerMemory& pointerMemory() const { return pointer_; }
  const LogoState& logoState() const { return logo_; }
  VisibleDisplays visibleDisplays() const;

  // The timer handlers, public so tests can step them without waiting.
  void Timer1Tick();
  void Timer2Tick();
  void Timer3Tick();
  void Timer4Tick();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;
  QPaintEngine* paintEngine() const override;

 private:
  void PrepareDisplays();
  void PaintNothingOurselves();
  void LoadLogoFrame(int n);
  void GrabKeyboardWhenMapped(int triesLeft);

  const Clock& clock_;
  std::function<void()> endProgram_;
  std::unique_ptr<RandomSource> random_;
  StateSlots slots_;
  PointerMemory pointer_;
  LogoState logo_;
  QElapsedTimer hiddenSince_;  // valid while the window is hidden for a setup run
  qint64 hiddenTicks_ = 0;
  bool pressedOnBackground_ = false;
  bool serverPaints_ = false;
  bool displaysPrepared_ = false;
  // The lips clock's hand colours, numbers of the 16-colour palette.
  std::int16_t HourColor = 0;
  std::int16_t MinuteColor = 0;
  std::int16_t SecondColor = 0;

  // Display content, made only for the mode that runs.
  std::unique_ptr<AnalogClock> analogClock_;
  std::unique_ptr<LipsClock> lipsClock_;
  std::array<QImage, kLogoFrames> Vantrel;
};

}  // namespace vorl
