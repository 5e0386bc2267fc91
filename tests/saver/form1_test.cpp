// The saver window under the offscreen platform: what each mode shows, the motion applied to the
// displays, and which input ends the run.
#include "saver/form1.h"

#include <QTest>
#include <gtest/gtest.h>

#include "saver/display_surface.h"
#include "tests/saver/scripted_random.h"

namespace vorl {
namespace {

// Tests change now directly, and the form sees the new time at its next call to Now, so a second
// passes only when a test says so.
class FixedClock final : public Clock {
 public:
  TimeOfDay Now() const override { return now; }
  // The last value is the same time in seconds: 10 * 3600 + 8 * 60 + 30 = 36510. Tests that set
  // only second leave it as it is.
  TimeOfDay now{10, 8, 30, 36510.0f};
};

class Form1Test : public ::testing::Test {
 protected:
  // The end callback only counts, so the form lives on after an end and a test can provoke a
  // second one. With an empty script, draws give the fallback 0.9.
  Form1Test() : form(clock, [this] { ++ends; }) {
    form.SetColours(8, 7, 12);
    form.SetRandom(std::make_unique<testing::ScriptedRandom>(std::deque<float>{}, 0.9f));
  }
  // ASSERT_TRUE leaves only this helper: if the window is not exposed the test is marked as
  // failed, but its body still goes on.
  void Show() {
    form.ShowSaver();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  // Two pixels in from the bottom right corner. This counts as background only while the displays
  // stay near their design places at the top left.
  QPoint Background() const { return {form.width() - 2, form.height() - 2}; }

  // clock and ends must stay declared before form: members are built in this order and destroyed
  // in reverse, and form is given both.
  FixedClock clock;
  int ends = 0;
  Form1 form;
};

TEST_F(Form1Test, StartsWithEveryDisplayHiddenAndOnlyTheMotionTimerOn) {
  EXPECT_TRUE(form.Timer2.isActive());
  EXPECT_EQ(form.Timer2.interval(), 10);
  EXPECT_FALSE(form.Timer1.isActive());
  EXPECT_FALSE(form.Timer3.isActive());
  EXPECT_FALSE(form.Timer4.isActive());
  for (DisplaySurface* d : {form.Picture1, form.Picture2, form.Picture4, form.An}) EXPECT_FALSE(d->IsShown());
}

TEST_F(Form1Test, DisplaysHaveTheirDesignSizesAndStacking) {
  EXPECT_EQ(form.Picture4->geometry(), QRect(3, -4, 378, 215));
  EXPECT_EQ(form.An->geometry(), QRect(-1, 1, 351, 194));
  EXPECT_EQ(form.Picture2->geometry(), QRect(-1, 1, 174, 165));
  EXPECT_EQ(form.Picture1->geometry(), QRect(7, -1, 337, 201));
  // Children are stacked back to front: Picture1 at the back, Picture4 in front.
  const QObjectList& order = form.children();
  // Qt moves a raised child to the end of children(), so a higher index is nearer to the viewer.
  const auto at = [&](QObject* o) { return order.indexOf(o); };
  EXPECT_LT(at(form.Picture1), at(form.Picture2));
  EXPECT_LT(at(form.Picture2), at(form.An));
  EXPECT_LT(at(form.An), at(form.Picture4));
}

// Pointers to members, because the cases are built before there is a form; each test applies them
// to the form of its own fixture.
struct ModeCase {
  const char* name;
  void (Form1::*show)();
  DisplaySurface* Form1::*display;
  QTimer Form1::*timer;
  int interval;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would print the raw
// bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Form1Test already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Form1ModeTest : public Form1Test, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Form1ModeTest, ShowsItsDisplayAndSwitchesItsTimerOn) {
  (form.*GetParam().show)();
  EXPECT_TRUE((form.*GetParam().display)->IsShown());
  EXPECT_TRUE((form.*GetParam().timer).isActive());
  EXPECT_EQ((form.*GetParam().timer).interval(), GetParam().interval);
  // Each true adds 1, so a mode that left another display showing would give 2.
  int shown = 0;
  for (DisplaySurface* d : {form.Picture1, form.Picture2, form.Picture4, form.An}) shown += d->IsShown();
  EXPECT_EQ(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, Form1ModeTest,
                         ::testing::Values(ModeCase{"Analog", &Form1::ShowAnalogClock, &Form1::Picture2, &Form1::Timer3, 1000},
                                           ModeCase{"Lips", &Form1::ShowLipsClock, &Form1::Picture1, &Form1::Timer1, 100},
                                           ModeCase{"Logo", &Form1::ShowLogo, &Form1::An, &Form1::Timer4, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 15 twips a pixel, 90 / 15 = 6 down and 180 / 15 = 12 across. The motion sets the position and
// is not added to the design place, which would have given x = 3 + 12 = 15. An is hidden, so it
// must stay where it was.
TEST_F(Form1Test, MotionMovesOnlyVisibleDisplaysInPixels) {
  form.ShowCustomBox();
  form.SetRandom(std::make_unique<testing::ScriptedRandom>(std::deque<float>{0.3f, 0.6f}, 0.3f));
  Show();
  const QPoint anBefore = form.An->Position();
  for (int i = 0; i < 30; ++i) form.Timer2Tick();
  // 30 ticks of 3 and 6 twips: 90 and 180 twips, 6 and 12 pixels.
  EXPECT_EQ(form.Picture4->Position(), QPoint(12, 6));
  EXPECT_EQ(form.An->Position(), anBefore);
  EXPECT_FLOAT_EQ(form.StateSlotsTable().motion.PosTop, 90);
}

// The first tick shows frame 0, and the end frames are not repeated when the direction turns: 3,
// 4, 3 and 1, 0, 1. Both sides are converted to one format, since images of different formats do
// not compare as equal.
TEST_F(Form1Test, LogoTicksShowTheFramesForwardsAndBackwards) {
  form.ShowLogo();
  const int expected[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1};
  std::array<QImage, kLogoFrames> frames;
  for (int n = 0; n < kLogoFrames; ++n) frames[n] = QImage(QStringLiteral(":/logo%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32);
  for (const int frame : expected) {
    form.Timer4Tick();
    const QImage shown = form.An->picture().convertToFormat(QImage::Format_RGB32);
    // A missing resource gives a null image, and two null images are equal, so this must come
    // before the comparison.
    ASSERT_FALSE(frames[frame].isNull());
    EXPECT_EQ(shown, frames[frame]) << "expected frame " << frame;
  }
}

// The cache key changes when a picture is altered or replaced, even if its pixels come out the
// same. An equal key therefore proves that a tick drew nothing.
TEST_F(Form1Test, AnalogClockRedrawsOncePerSecond) {
  form.ShowAnalogClock();
  const qint64 blank = form.Picture2->picture().cacheKey();
  form.Timer3Tick();
  const qint64 first = form.Picture2->picture().cacheKey();
  EXPECT_NE(first, blank);
  EXPECT_EQ(form.StateSlotsTable().analogSecond, 30);
  form.Timer3Tick();
  EXPECT_EQ(form.Picture2->picture().cacheKey(), first) << "same second: nothing is drawn";
  clock.now.second = 31;
  form.Timer3Tick();
  EXPECT_NE(form.Picture2->picture().cacheKey(), first);
}

TEST_F(Form1Test, LipsClockStartedInSecondZeroWaitsForTheNextSecond) {
  clock.now.second = 0;
  form.ShowLipsClock();
  const qint64 blank = form.Picture1->picture().cacheKey();
  form.Timer1Tick();
  EXPECT_EQ(form.Picture1->picture().cacheKey(), blank);
  clock.now.second = 1;
  form.Timer1Tick();
  EXPECT_NE(form.Picture1->picture().cacheKey(), blank);
  EXPECT_EQ(form.StateSlotsTable().lipsSecond, 1);
}

// The first position is only remembered, in twips (15 to a pixel); the second, 3 pixels away, ends
// the run.
TEST_F(Form1Test, SecondPointerPositionOverTheBackgroundEnds) {
  Show();
  QTest::mouseMove(&form, Background());
  EXPECT_EQ(ends, 0);
  EXPECT_FLOAT_EQ(form.pointerMemory().LastMouseX, (form.width() - 2) * 15.0f);
  QTest::mouseMove(&form, Background() - QPoint(3, 0));
  EXPECT_EQ(ends, 1);
}

// Had a move over Picture4 been remembered, the next one over the background would count as a
// second position. The closing background click shows that the window does take clicks, so the
// earlier zero is due to the place.
TEST_F(Form1Test, InputOverTheDisplayNeverReachesTheWindow) {
  form.ShowCustomBox();
  Show();
  const QPoint inside = form.Picture4->geometry().center();
  QTest::mouseMove(&form, inside);
  QTest::mouseMove(&form, inside + QPoint(5, 5));
  QTest::mouseClick(&form, Qt::LeftButton, {}, inside);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(form.pointerMemory().LastMouseX, 0) << "the pointer memory must stay clear";
  QTest::mouseClick(&form, Qt::LeftButton, {}, Background());
  EXPECT_EQ(ends, 1);
}

TEST_F(Form1Test, CharacterKeysEndOnlyWhileADisplayIsShown) {
  Show();
  QTest::keyClick(&form, Qt::Key_A);
  EXPECT_EQ(ends, 0) << "no display shown, nobody has the focus";
  form.ShowCustomBox();
  for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Left, Qt::Key_F1}) QTest::keyClick(&form, key);
  EXPECT_EQ(ends, 0);
  // QWidget normally uses Tab to move the focus before keyPressEvent sees it, yet here it must
  // count as a character.
  QTest::keyClick(&form, Qt::Key_Tab);
  EXPECT_EQ(ends, 1);
  QTest::keyClick(&form, Qt::Key_Space);
  EXPECT_EQ(ends, 2);
}

// At 10 ms a tick, 300 ms make 30 ticks due, however seldom the timer wakes. The lower bound
// allows for one tick of rounding, the upper one for a slow machine. The second call may add only
// the few that fell due in between, not another 30.
TEST_F(Form1Test, HiddenWindowMakesEveryDueMotionTickInBatches) {
  form.RunHidden();
  EXPECT_TRUE(form.Timer2.isActive());
  EXPECT_GE(form.Timer2.interval(), 100) << "a hidden window need not wake a hundred times a second";
  QTest::qWait(300);
  form.Timer2Tick();
  // Every tick draws 0.9: 9 twips down per tick, so the position counts the ticks made.
  const float ticks = form.StateSlotsTable().motion.PosTop / 9.0f;
  EXPECT_GE(ticks, 29);
  EXPECT_LE(ticks, 60);
  form.Timer2Tick();
  EXPECT_LE(form.StateSlotsTable().motion.PosTop / 9.0f, ticks + 5) << "ticks already made are not made again";
}

// A child widget without a cursor of its own takes its parent's, so the displays need an arrow set
// or they would be blank too.
TEST_F(Form1Test, PointerIsBlankOverTheBackgroundAndAnArrowOverDisplays) {
  EXPECT_EQ(form.cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(form.Picture2->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(form.Picture4->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace vorl
