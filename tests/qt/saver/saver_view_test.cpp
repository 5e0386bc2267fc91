// The Linux saver windows under the offscreen platform: a black window over the screen, the
// displays' surfaces where the session puts them showing the core renderer's pixels, their timers,
// the picture loaded away from the event loop, and the toolkit's input handed to the session.
#include "qt/saver/qt_saver_view.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "qt/common/pixel_image.h"
#include "qt/saver/display_surface.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/reference_picture.h"
#include "tests/core/scripted_random.h"
#include "tests/core/settings_bytes.h"
#include "tests/support/bmp_writer.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// The upper bound of a wait, not its length: a wait ends as soon as its condition holds, so only a
// failing test takes this long.
constexpr int kWaitMs = 5000;

// Joins a real view and a real session, with the time and the random numbers fixed. The order of
// the members matters: the session holds references to those above it and its callbacks write to
// ended, so it is declared last and destroyed first. An empty ended means that neither callback
// has run.
class SaverViewTest : public ::testing::Test {
 protected:
  // Starts the run; the event loop, and with it the motion, runs only from exposed() on.
  void startUnexposed(const std::string& mode, const std::string& picture = "") {
    // The settings file has to be there before the session starts, and the view needs its session
    // and its screens by then, as the start is what must bring up the windows.
    testing::WriteBytes(folder.path() / "VORL.INI", testing::SettingsBytes(mode, picture));
    view.attach(session);
    view.followScreens();
    session.start();
    ASSERT_FALSE(view.windows().empty());
  }
  void exposed() { ASSERT_TRUE(QTest::qWaitForWindowExposed(window())); }
  void start(const std::string& mode, const std::string& picture = "") {
    startUnexposed(mode, picture);
    exposed();
  }
  CoverWindow* window() const { return view.windows().front().get(); }
  // Two pixels in from the bottom right corner, away from the displays' places near the top left.
  QPoint background() const { return {window()->width() - 2, window()->height() - 2}; }

  testing::TempFolder folder;
  SettingsFile settings{folder.path() / "VORL.INI"};
  testing::FixedClock clock;
  testing::ScriptedRandom random{{}, 0.9f};
  QtSaverView view;
  std::string ended;
  SaverSession session{view,
                       settings,
                       clock,
                       random,
                       {[this] { ended = "quietly"; }, [this](const std::string& f) { ended = "failure: " + f; }}};
};

TEST_F(SaverViewTest, ABlackWindowCoversTheScreenWithThePointerHidden) {
  startUnexposed("2");
  ASSERT_NE(view.surface(&kLipsClockRow), nullptr);
  // Checked before exposed(), because waiting there runs the event loop and the motion timer may
  // already have moved the surface.
  EXPECT_EQ(view.surface(&kLipsClockRow)->geometry(), QRect(7, -1, 337, 201))
      << "its design place until the motion moves it";
  exposed();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(view.windows().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
  EXPECT_EQ(window()->geometry(), screen->geometry());
  EXPECT_EQ(window()->cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(window()->palette().color(QPalette::Window), QColor(Qt::black));
  DisplaySurface* lips = view.surface(&kLipsClockRow);
  ASSERT_NE(lips, nullptr);
  EXPECT_EQ(lips->parentWidget(), window());
  // A child widget without a cursor of its own takes its parent's, so the arrow has to be set on
  // the surface or the pointer would vanish over it too.
  EXPECT_EQ(lips->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SaverViewTest, TheMotionTimerMovesTheSurfaceAHundredTimesASecond) {
  start("1");
  EXPECT_TRUE(view.motionTimer().isActive());
  EXPECT_EQ(view.motionTimer().interval(), 10);
  EXPECT_EQ(view.motionTimer().timerType(), Qt::PreciseTimer);
  DisplaySurface* face = view.surface(&kAnalogClockRow);
  ASSERT_NE(face, nullptr);
  // At 15 twips to the pixel, 5 steps of 9 twips make 45 twips, or 3 pixels. The test asks for at
  // least 3, since more steps may run between two looks at the position.
  EXPECT_TRUE(QTest::qWaitFor([&] { return face->geometry().topLeft().x() >= 3; }, kWaitMs))
      << "9 twips a step: 3 pixels after 5 steps";
  ASSERT_TRUE(session.placed(&kAnalogClockRow));
  EXPECT_EQ(session.placed(&kAnalogClockRow)->box.left, face->geometry().x()) << "where the session placed it";
}

TEST_F(SaverViewTest, EachDisplaysTickTimerIsSingleShotAndPreciseAtTheSessionsDelay) {
  // Set before the start, which works out the delay from it: 300 ms into a second leaves 1000 -
  // 300 = 700 ms to the next one, and the margin is added to that.
  clock.time = {10, 8, 30, 300};
  start("1");
  const QTimer* tick = view.tickTimer(&kAnalogClockRow);
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->isActive());
  EXPECT_TRUE(tick->isSingleShot());
  EXPECT_EQ(tick->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(milliseconds(tick->interval()), milliseconds(700) + kClockTickMargin);
}

// The clocks at 10:08:30, as the surface paints them, are the rendering tests' reference pictures
// pixel for pixel: the same as on Windows, whose test compares with the same files.
TEST_F(SaverViewTest, TheAnalogClockPaintsTheReferencePicture) {
  start("1");
  DisplaySurface* face = view.surface(&kAnalogClockRow);
  ASSERT_NE(face, nullptr);
  // grab() has the widget paint itself into a pixmap, so this compares what the surface really
  // paints, not a picture it holds.
  EXPECT_TRUE(testing::SamePixels(pixelsOf(face->grab().toImage()), testing::ReferencePicture("analog_face_10_08_30")));
}

TEST_F(SaverViewTest, TheLipsClockPaintsTheReferencePicture) {
  start("2");
  DisplaySurface* lips = view.surface(&kLipsClockRow);
  ASSERT_NE(lips, nullptr);
  EXPECT_TRUE(testing::SamePixels(pixelsOf(lips->grab().toImage()), testing::ReferencePicture("lips_10_08_30")));
}

TEST_F(SaverViewTest, TheLogoShowsEachFrameAsTheProgramHoldsIt) {
  start("3");
  DisplaySurface* logo = view.surface(&kLogoRow);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->picture().pixel(100, 50), QColor(Qt::black).rgb()) << "black until the first tick";
  // Two QImages are equal only if their formats match too, hence the conversion before the
  // comparison.
  const QImage frame0 = QImage(QStringLiteral(":/logo0.bmp")).convertToFormat(QImage::Format_RGB32);
  // Called directly rather than awaited from the timer, so that exactly this tick is known to have
  // put the first frame up.
  session.displayTick(&kLogoRow);
  EXPECT_EQ(logo->picture().copy(0, 0, 351, 175), frame0.copy(0, 0, 351, 175));
  // The compared frame covers rows 0 to 174, so row 180 lies in the band beneath it.
  EXPECT_EQ(logo->picture().pixel(100, 180), QColor(Qt::black).rgb()) << "a black band below the frame";
}

TEST_F(SaverViewTest, ThePictureLoadsAwayFromTheEventLoopAndShowsInTheBox) {
  const auto path = folder.path() / "sun.bmp";
  testing::WriteBytes(path,
                      testing::bmp(40, 30, 24, testing::packRows(40, 30, 24, [](int, int) { return 0xFF8000u; })));
  start("4", path.string());
  DisplaySurface* box = view.surface(&kCustomPictureRow);
  ASSERT_NE(box, nullptr);
  // Waiting runs the event loop, through which the loaded picture reaches the surface. The file is
  // 0xFF8000 all over, that is (255, 128, 0), so the order of its rows cannot matter.
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->picture().pixel(10, 10) == qRgb(255, 128, 0); }, kWaitMs));
  // The picture is 40 pixels wide, so x = 45 is past its right edge but still in the box.
  EXPECT_EQ(box->picture().pixel(45, 10), QColor(Qt::black).rgb()) << "black beyond the picture";
  EXPECT_EQ(ended, "");
}

TEST_F(SaverViewTest, AMissingPictureBringsTheClockInItsPlace) {
  start("4", (folder.path() / "gone.bmp").string());
  // The failure also arrives through the event loop, so the clock is waited for first; only then
  // does the absence of the box mean that it was replaced.
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.surface(&kAnalogClockRow) != nullptr; }, kWaitMs));
  EXPECT_EQ(view.surface(&kCustomPictureRow), nullptr) << "the failed box is gone";
  EXPECT_EQ(ended, "");
}

TEST_F(SaverViewTest, ASecondPointerPositionOverTheBackgroundEndsTheRun) {
  start("2");
  // The first position only gives the session something to compare with; the second, 3 pixels to
  // the left, counts as a movement.
  QTest::mouseMove(window(), background());
  EXPECT_EQ(ended, "");
  QTest::mouseMove(window(), background() - QPoint(3, 0));
  EXPECT_EQ(ended, "quietly");
}

TEST_F(SaverViewTest, InputOverTheDisplayNeverReachesTheSession) {
  start("4");
  DisplaySurface* box = view.surface(&kCustomPictureRow);
  ASSERT_NE(box, nullptr);
  // Sent to the box, as the window system sends input to the window under the pointer, and to
  // the window at the box's place, which the session itself must not take as the background's.
  for (QWidget* target : {static_cast<QWidget*>(box), static_cast<QWidget*>(window())}) {
    // Each target takes positions in its own coordinates: the box's centre comes from rect() for
    // the box itself and from geometry(), which is relative to the parent, for the window.
    const QPoint inside = target == box ? box->rect().center() : box->geometry().center();
    QTest::mouseMove(target, inside);
    // A second, different position, since that is what ends a run over the background; a single
    // move would prove nothing.
    QTest::mouseMove(target, inside + QPoint(5, 5));
    QTest::mouseClick(target, Qt::LeftButton, {}, inside);
  }
  EXPECT_EQ(ended, "");
  EXPECT_EQ(session.pointerMemory().lastX, 0) << "the pointer memory must stay clear";
  // Shows that the session was still listening, so the silence before came from where the input
  // fell.
  QTest::mouseClick(window(), Qt::LeftButton, {}, background());
  EXPECT_EQ(ended, "quietly");
}

TEST_F(SaverViewTest, TypedKeysEndTheRunAndOthersDoNot) {
  start("3");
  // Keys that type no character. Once set, ended is not cleared, so one check after the loop
  // covers them all.
  for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Left, Qt::Key_F1})
    QTest::keyClick(window(), key);
  EXPECT_EQ(ended, "");
  QTest::keyClick(window(), Qt::Key_Tab);  // a typed character, not a move of the focus
  EXPECT_EQ(ended, "quietly");
}

TEST_F(SaverViewTest, ASetupRunMovesInBatchesAtALowRateAndShowsNothing) {
  // Neither the settings file nor session.start() is used here: attaching the session and
  // runHidden() must be enough to set the motion timer going.
  view.attach(session);
  view.runHidden();
  EXPECT_TRUE(view.motionTimer().isActive());
  // At least ten times the 10 ms interval of a visible run; the exact value is left open. A coarse
  // timer may also fire slightly off its interval, which lets wake-ups be shared.
  EXPECT_GE(view.motionTimer().interval(), 100) << "a hidden run need not wake a hundred times a second";
  EXPECT_EQ(view.motionTimer().timerType(), Qt::CoarseTimer);
  EXPECT_TRUE(view.windows().empty());
}

}  // namespace
}  // namespace vorl
