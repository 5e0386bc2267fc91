// The saver window under the offscreen platform: what each mode shows, how its ticks are
// scheduled, the motion applied to the displays, and which input ends the run.
#include "qt/saver/saver_window.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "core/logo_sequence.h"
#include "qt/displays/analog_clock_display.h"
#include "qt/displays/display_surface.h"
#include "qt/displays/lips_clock_display.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/scripted_random.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// Runs a SaverWindow on a fixed clock and scripted random numbers and checks its displays, tick
// delays, motion and the input that ends it. A show method such as showLogo() adds a display at
// once, while show() puts the window on the screen and runs the event loop until it is exposed.
// Ticks and motion steps are called directly, so that their number is under the test's control.
// The end callback only counts and leaves the window open, so one test can see several ends. The
// clock and the counter are declared before the window, whose constructor is given both.
class SaverWindowTest : public ::testing::Test {
 protected:
  SaverWindowTest() : saver(clock, [this] { ++ends; }) {
    saver.setRandom(std::make_unique<testing::ScriptedRandom>(std::deque<float>{}, 0.9f));
  }
  void show() {
    saver.showSaver();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&saver));
  }
  QPoint background() const { return {saver.width() - 2, saver.height() - 2}; }
  // at() throws when there is no such display, so a wrong index fails the test instead of reading
  // past the end.
  DisplaySurface& surface(std::size_t n) { return saver.displays().at(n)->surface(); }
  template <typename D>
  D& display(std::size_t n) {
    return dynamic_cast<D&>(*saver.displays().at(n));
  }

  testing::FixedClock clock;
  int ends = 0;
  SaverWindow saver;
};

TEST_F(SaverWindowTest, StartsWithNoDisplayAndOnlyTheMotionTimerOn) {
  EXPECT_TRUE(saver.motionTimer().isActive());
  EXPECT_EQ(saver.motionTimer().interval(), 10);
  EXPECT_TRUE(saver.displays().empty());
  EXPECT_FALSE(focusedDisplay(saver.shownDisplays()));
}

struct ModeCase {
  const char* name;
  // A pointer to the member function that starts the mode, so that one test body serves all four
  // modes.
  void (SaverWindow::*show)();
  QRect geometry;                     // design place and size in pixels
  std::optional<milliseconds> first;  // until the first tick, at 10:08:30.300
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SaverWindowModeTest : public SaverWindowTest, public ::testing::WithParamInterface<ModeCase> {};

// The window is never shown here, so the event loop does not run and no motion step can move the
// display before its geometry is read.
TEST_P(SaverWindowModeTest, ShowsItsDisplayAtItsDesignPlaceAndSchedulesItsFirstTick) {
  (saver.*GetParam().show)();
  ASSERT_EQ(saver.displays().size(), 1u);
  EXPECT_TRUE(surface(0).isShown());
  EXPECT_EQ(surface(0).geometry(), GetParam().geometry);
  EXPECT_EQ(saver.displayTimer(0).isActive(), GetParam().first.has_value());
  if (GetParam().first) {
    EXPECT_EQ(milliseconds(saver.displayTimer(0).interval()), *GetParam().first);
  }
}

// The clocks tick just after the wall-clock second changes: 700 ms after 10:08:30.300, plus the margin.
INSTANTIATE_TEST_SUITE_P(
    Modes, SaverWindowModeTest,
    ::testing::Values(ModeCase{"AnalogClock", &SaverWindow::showAnalogClock, {-1, 1, 174, 165}, milliseconds(702)},
                      ModeCase{"LipsClock", &SaverWindow::showLipsClock, {7, -1, 337, 201}, milliseconds(702)},
                      ModeCase{"Logo", &SaverWindow::showLogo, {-1, 1, 351, 194}, milliseconds(100)},
                      ModeCase{"CustomPicture", &SaverWindow::showCustomPicture, {3, -4, 378, 215}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaverWindowTest, CustomPictureStartedFirstStillLiesInFrontOfTheClock) {
  // The fallback after a picture that fails to load: the black box stays over the clock.
  saver.showCustomPicture();
  // The displays keep the order in which they were started: index 0 is still the picture box,
  // index 1 the clock.
  saver.showAnalogClock();
  show();
  // The point (40, 40) lies within both displays, and childAt() returns the upper of the two.
  EXPECT_EQ(saver.childAt(40, 40), &surface(0));
  EXPECT_EQ(focusedDisplay(saver.shownDisplays()), FocusableDisplay::ClockFace) << "the clock holds the focus";
}

TEST_F(SaverWindowTest, MotionMovesTheShownDisplaysInPixels) {
  saver.showCustomPicture();
  // The first number sets the vertical step and the second the horizontal one, each times 10: 0.3
  // gives 3 twips down and 0.6 gives 6 twips to the right.
  saver.setRandom(std::make_unique<testing::ScriptedRandom>(std::deque<float>{0.3f, 0.6f}, 0.3f));
  show();
  for (int i = 0; i < 30; ++i) saver.moveDisplays();
  // 30 steps of 3 and 6 twips: 90 and 180 twips, 6 and 12 pixels.
  EXPECT_EQ(surface(0).position(), QPoint(12, 6));
  EXPECT_FLOAT_EQ(saver.motion().top, 90);
}

TEST_F(SaverWindowTest, ShownWindowCoversTheScreenAndDriftsOverThePrimaryOne) {
  EXPECT_TRUE(saver.driftArea().isEmpty()) << "no drift area before the saver is shown";
  show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(saver.geometry(), screen);
  EXPECT_EQ(saver.driftArea(), QRect(QPoint(0, 0), screen.size()));
}

TEST_F(SaverWindowTest, MotionTurnsBackAtThePrimaryScreensHeight) {
  saver.showCustomPicture();
  show();
  // Past the lower edge of the vertical range (the screen's height less 3015 twips), the next
  // step is drawn upwards.
  const MotionState& m = saver.motion();
  // 3015 twips are 201 pixels. On a screen 600 pixels high the edge lies at 9000 - 3015 = 5985
  // twips, or 399 pixels. The loop below ends only because m is a reference that follows each
  // step.
  const float lowerEdge = static_cast<float>(pixelsToTwips(saver.driftArea().height())) - 3015;
  while (m.top < lowerEdge) saver.moveDisplays();
  // The loop stops on the step that reaches the edge; the new, upward step is drawn only by the
  // call after it.
  saver.moveDisplays();
  EXPECT_LT(m.stepTop, 0);
  EXPECT_EQ(surface(0).position().y(), twipsToPixels(m.top));
}

TEST_F(SaverWindowTest, LogoTicksShowTheFramesForwardsAndBackwards) {
  saver.showLogo();
  EXPECT_TRUE(surface(0).picture().isNull()) << "black until the first tick";
  // Ten ticks cover the way up, the way back and the start of the next round. The frames at the
  // turns, 4 and 0, are shown once each and not repeated.
  const int expected[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1};
  std::array<QImage, kLogoFrames> frames;
  for (int n = 0; n < kLogoFrames; ++n)
    frames[n] = QImage(QStringLiteral(":/logo%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32);
  for (const int frame : expected) {
    saver.tickDisplay(0);
    // A missing resource loads as a null image, and two null images compare equal, so without this
    // check the comparison could pass on nothing.
    ASSERT_FALSE(frames[frame].isNull());
    EXPECT_EQ(surface(0).picture().convertToFormat(QImage::Format_RGB32), frames[frame]) << "expected frame " << frame;
    EXPECT_EQ(saver.displayTimer(0).interval(), 100);
  }
}

TEST_F(SaverWindowTest, AnalogClockRedrawsOncePerSecondAndRearmsForTheNextOne) {
  saver.showAnalogClock();
  // The cache key changes whenever the picture's contents are altered, so equal keys mean that
  // nothing was drawn in between.
  const qint64 blank = surface(0).picture().cacheKey();
  saver.tickDisplay(0);
  const qint64 first = surface(0).picture().cacheKey();
  EXPECT_NE(first, blank);
  // 2 ms are left in the second, and the margin of 2 ms on top gives the delay of 4. At 3 ms past
  // the second the same sum is 997 + 2 = 999.
  clock.time.millisecond = 998;  // a tick that came a little early: same second
  saver.tickDisplay(0);
  EXPECT_EQ(surface(0).picture().cacheKey(), first) << "same second: nothing is drawn";
  EXPECT_EQ(saver.displayTimer(0).interval(), 4) << "due again just after the second changes";
  clock.time = {10, 8, 31, 3};
  saver.tickDisplay(0);
  EXPECT_NE(surface(0).picture().cacheKey(), first);
  EXPECT_EQ(saver.displayTimer(0).interval(), 999);
  EXPECT_TRUE(saver.displayTimer(0).isSingleShot());
  EXPECT_EQ(saver.displayTimer(0).timerType(), Qt::PreciseTimer);
}

TEST_F(SaverWindowTest, LipsClockStartedInSecondZeroWaitsForTheNextSecond) {
  // A newly started lips clock draws nothing while the second is 0; its first picture comes with
  // second 1.
  clock.time.second = 0;
  saver.showLipsClock();
  const qint64 blank = surface(0).picture().cacheKey();
  saver.tickDisplay(0);
  EXPECT_EQ(surface(0).picture().cacheKey(), blank);
  clock.time.second = 1;
  saver.tickDisplay(0);
  EXPECT_NE(surface(0).picture().cacheKey(), blank);
}

TEST_F(SaverWindowTest, SecondPointerPositionOverTheBackgroundEnds) {
  show();
  QTest::mouseMove(&saver, background());
  EXPECT_EQ(ends, 0);
  // The pointer memory is kept in twips, 15 to a pixel: in a window 800 pixels wide, x = 798 is
  // remembered as 11970.
  EXPECT_FLOAT_EQ(saver.pointerMemory().lastX, (saver.width() - 2) * 15.0f);
  QTest::mouseMove(&saver, background() - QPoint(3, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(SaverWindowTest, InputOverTheDisplayNeverReachesTheWindow) {
  saver.showCustomPicture();
  show();
  // The surface is a child of the window, so its geometry is already in the coordinates the mouse
  // events below need.
  const QPoint inside = surface(0).geometry().center();
  QTest::mouseMove(&saver, inside);
  QTest::mouseMove(&saver, inside + QPoint(5, 5));
  QTest::mouseClick(&saver, Qt::LeftButton, {}, inside);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(saver.pointerMemory().lastX, 0) << "the pointer memory must stay clear";
  QTest::mouseClick(&saver, Qt::LeftButton, {}, background());
  EXPECT_EQ(ends, 1);
}

TEST_F(SaverWindowTest, CharacterKeysEndOnlyWhileADisplayIsShown) {
  show();
  QTest::keyClick(&saver, Qt::Key_A);
  EXPECT_EQ(ends, 0) << "no display shown, nobody has the focus";
  saver.showCustomPicture();
  for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Left, Qt::Key_F1})
    QTest::keyClick(&saver, key);
  EXPECT_EQ(ends, 0);
  QTest::keyClick(&saver, Qt::Key_Tab);
  EXPECT_EQ(ends, 1);
  QTest::keyClick(&saver, Qt::Key_Space);
  // Each typed key calls the callback again, since nothing here closes the window after the first
  // end.
  EXPECT_EQ(ends, 2);
}

TEST_F(SaverWindowTest, HiddenWindowMovesInBatchesAtALowRate) {
  saver.runHidden();
  EXPECT_TRUE(saver.motionTimer().isActive());
  EXPECT_GE(saver.motionTimer().interval(), 100) << "a hidden window need not wake a hundred times a second";
  EXPECT_EQ(saver.motionTimer().timerType(), Qt::CoarseTimer);
}

TEST_F(SaverWindowTest, PointerIsBlankOverTheBackgroundAndAnArrowOverDisplays) {
  saver.showAnalogClock();
  saver.showCustomPicture();
  EXPECT_EQ(saver.cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(surface(0).cursor().shape(), Qt::ArrowCursor);
  // Index 0 is the clock and 1 the picture. Each surface sets its own arrow, as it would otherwise
  // take over the window's blank cursor.
  EXPECT_EQ(surface(1).cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace vorl
