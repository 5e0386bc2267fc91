// The saver run as the session decides it: what the settings start, the picture load and its
// fallback, where the displays lie on the screens, their ticks, and the input that ends the run.
#include "core/draw_list_renderer.h"
#include "core/saver_session.h"

#include <gtest/gtest.h>

#include <set>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "tests/core/fake_saver_view.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/scripted_random.h"
#include "tests/core/settings_bytes.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;
using testing::Bytes;
using testing::Concat;
using testing::FakeSaverView;
using testing::ReadBytes;
using testing::Record;
using testing::SettingsBytes;
using testing::WriteBytes;

constexpr DisplayKind kAnalog = &kAnalogClockRow;
constexpr DisplayKind kLips = &kLipsClockRow;
constexpr DisplayKind kLogo = &kLogoRow;
constexpr DisplayKind kCustom = &kCustomPictureRow;

// What the settings file holds after a fallback. The tests compare whole files with it, or its
// bytes from 100 on when records one and two of an older file have to survive.
const Bytes kDefaults = SettingsBytes("1", "Myfile.bmp");

// Drives a real session against a fake view, a settable clock and a real settings file in a
// temporary folder. Nothing runs by itself: a test plays the timers by calling motionTick and
// displayTick, plays the loader through answerLoads, and reads the outcome from what the view
// recorded.
class SessionTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / "VORL.INI"; }

  // One 1280 x 800 screen, then the settings.
  void startWith(const std::optional<Bytes>& bytes, double ratio = 1) {
    // The file has to be there before start, which reads it; nullopt leaves the folder without
    // one. The screen is given in device pixels, so a ratio of 2 makes it 2560 x 1600 and its
    // logical size stays 1280 x 800.
    if (bytes) WriteBytes(file(), *bytes);
    session.setScreens({{0, 0, static_cast<int>(1280 * ratio), static_cast<int>(800 * ratio)}}, 0, ratio);
    session.start();
  }

  // Answers every load asked for and not yet answered: the paths in readable load as a 10 x 10
  // picture, any other fails as a missing file does.
  void answerLoads() {
    // The size is read anew on each pass, so a load asked for in response to an answer is answered
    // too. The counter is a member, so a second call goes on where the first stopped and answers
    // nothing twice.
    for (; answered < view.loads.size(); ++answered) {
      const auto& load = view.loads[answered];
      if (readable.count(load.path))
        session.pictureLoaded(load.request, {PixelImage::black(10, 10), ""});
      else
        session.pictureLoaded(load.request, {{}, "Cannot load the picture " + load.path});
    }
  }

  std::vector<DisplayKind> shownKinds() const { return session.shownDisplays(); }

  // The order of these members matters: settings takes its path from file(), which needs the
  // folder, and the session is built from the view, settings, clock and random declared above it.
  testing::TempFolder folder;
  SettingsFile settings{file()};
  testing::FixedClock clock;
  // The script is empty, and the places expected below rest on draws of 0.5: a step of 10 x 0.5 =
  // 5 twips on each axis, a third of a logical pixel.
  testing::ScriptedRandom random{{}};
  FakeSaverView view;
  SaverSession session{view, settings, clock, random, view.end()};
  std::set<std::string> readable{"me.bmp", " lead.bmp"};
  std::size_t answered = 0;
};

// One settings file and what the session makes of it. A case without a file must have reset set,
// because the other branch of the test reads the file's bytes from the optional.
struct StartCase {
  const char* name;
  std::optional<Bytes> file;  // nothing: no file at all
  std::vector<DisplayKind> shown;
  std::vector<std::string> loads;  // the picture paths asked for
  bool reset;                      // the file ends up holding the defaults
};

class SessionStartTest : public SessionTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SessionStartTest, ShowsTheModeOrFallsBackOnce) {
  startWith(GetParam().file);
  answerLoads();
  EXPECT_EQ(shownKinds(), GetParam().shown);
  std::vector<std::string> loads;
  for (const auto& load : view.loads) loads.push_back(load.path);
  EXPECT_EQ(loads, GetParam().loads);
  EXPECT_EQ(view.ended, "");
  const Bytes after = ReadBytes(file());
  if (GetParam().reset) {
    // A reset rewrites records three and four and keeps the first 100 bytes. A missing or empty
    // file is therefore expected as 100 zero bytes followed by the defaults' second half; the
    // resize comes first so that the copy has room.
    Bytes expected = GetParam().file ? *GetParam().file : Bytes{};
    if (expected.size() < 200) expected.resize(200, 0);
    std::copy(kDefaults.begin() + 100, kDefaults.end(), expected.begin() + 100);
    EXPECT_EQ(after, expected);
  } else {
    EXPECT_EQ(after, *GetParam().file) << "the file must stay as it was";
  }
}

// A code that is not exactly one of 1 to 4 shows nothing and leaves the file alone, and so does a
// file of 100 bytes, which ends before record 3. The defaults are written when the file is
// missing, empty or damaged, or when its picture fails to load.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionStartTest,
    ::testing::Values(StartCase{"AnalogClock", SettingsBytes("1", "me.bmp"), {kAnalog}, {}, false},
                      StartCase{"LipsClock", SettingsBytes("2", ""), {kLips}, {}, false},
                      StartCase{"Logo", SettingsBytes("3", ""), {kLogo}, {}, false},
                      StartCase{"CustomPicture", SettingsBytes("4", "me.bmp"), {kCustom}, {"me.bmp"}, false},
                      StartCase{"TrailingSpacesTrimmed", SettingsBytes("4", "me.bmp   "), {kCustom}, {"me.bmp"}, false},
                      StartCase{"LeadingSpacesKept", SettingsBytes("4", " lead.bmp "), {kCustom}, {" lead.bmp"}, false},
                      StartCase{"EmptyPathIsTheEmptyPicture", SettingsBytes("4", ""), {kCustom}, {}, false},
                      StartCase{"SpacesOnlyPathIsTheEmptyPicture", SettingsBytes("4", "   "), {kCustom}, {}, false},
                      StartCase{"UnknownCode", SettingsBytes("5", ""), {}, {}, false},
                      StartCase{"BlankBeforeCode", SettingsBytes(" 1", ""), {}, {}, false},
                      StartCase{"BlankAfterCode", SettingsBytes("1 ", ""), {}, {}, false},
                      StartCase{"LeadingZero", SettingsBytes("01", ""), {}, {}, false},
                      StartCase{"HundredByteFile", Bytes(100, 7), {}, {}, false},
                      StartCase{"MissingFile", std::nullopt, {kAnalog}, {}, true},
                      StartCase{"EmptyFile", Bytes{}, {kAnalog}, {}, true},
                      StartCase{"DamagedRecord",
                                [] {
                                  // Two records of 50 bytes come first, so byte 100 opens record
                                  // 3, and a length of 60 cannot fit in its 50 bytes.
                                  Bytes b = SettingsBytes("2", "x.bmp");
                                  b[100] = 60;  // record 3 claims 60 bytes
                                  return b;
                                }(),
                                {kAnalog},
                                {},
                                true},
                      // The failed box goes, so that the clock of the defaults is seen.
                      StartCase{"MissingPicture", SettingsBytes("4", "Myfile.bmp"), {kAnalog}, {"Myfile.bmp"}, true},
                      StartCase{"KeepsRecordsOneAndTwo",
                                Concat({Record("one"), Record("two"), Record("4"), Record("gone.bmp")}),
                                {kAnalog},
                                {"gone.bmp"},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, UnwritableFolderEndsWithTheFailureAndShowsNothing) {
  // No file is there, so start has to write the defaults, and it cannot: the folder does not
  // exist. The failure must end the run before a display is shown.
  SettingsFile nowhere("/proc/vorl-no-such-folder/VORL.INI");
  SaverSession run(view, nowhere, clock, random, view.end());
  run.setScreens({{0, 0, 1280, 800}}, 0, 1);
  run.start();
  EXPECT_NE(view.ended.find("failure: "), std::string::npos) << view.ended;
  EXPECT_TRUE(run.shownDisplays().empty());
}

// The custom picture has two stages: a black box drawn at start, and the picture copied into it
// when the load is answered. The box is 378 pixels wide, which is 5670 twips at 15 to the pixel.
TEST_F(SessionTest, TheBoxIsShownBlackWhileItsPictureLoadsThenThePictureAtItsTopLeft) {
  constexpr std::uint32_t kBlackPixel = 0xFF000000, kPicturePixel = 0xFF123456;
  startWith(SettingsBytes("4", "me.bmp"));
  ASSERT_EQ(view.loads.size(), 1u);
  EXPECT_EQ(view.loads[0].visible, (PixelSize{378, 215})) << "only the part the box shows is decoded";
  ASSERT_TRUE(view.shown.count(kCustom));
  // A reference to the view's own record, which later drawings change, so the black pixels are
  // counted before the picture is delivered.
  const PixelImage& black = view.shown[kCustom].lastPicture;
  ASSERT_EQ(black.width, 378);
  EXPECT_EQ(std::count(black.pixels.begin(), black.pixels.end(), kBlackPixel), 378 * 215) << "black until the picture is there";
  // Until the picture arrives, the box's tick serves as the deadline of the load.
  EXPECT_EQ(view.ticks[kCustom], kPictureLoadDeadline);
  PixelImage picture = PixelImage::black(10, 20);
  std::fill(picture.pixels.begin(), picture.pixels.end(), kPicturePixel);
  session.pictureLoaded(view.loads[0].request, {picture, ""});
  const PixelImage& shown = view.shown[kCustom].lastPicture;
  // A picture of 10 x 20 covers (0, 0) to (9, 19), so (10, 0) and (0, 20) are the first points
  // beyond it on each axis; the count at the end rules out stray pixels elsewhere.
  EXPECT_EQ(shown.at(0, 0), kPicturePixel);
  EXPECT_EQ(shown.at(9, 19), kPicturePixel);
  EXPECT_EQ(shown.at(10, 0), kBlackPixel) << "a smaller picture leaves the rest of the box black";
  EXPECT_EQ(shown.at(0, 20), kBlackPixel);
  EXPECT_EQ(std::count(shown.pixels.begin(), shown.pixels.end(), kPicturePixel), 10 * 20);
}

TEST_F(SessionTest, APictureNotLoadedByTheDeadlineBringsTheClockLeavesTheSettingsAndALateAnswerIsIgnored) {
  // The path is one that answerLoads can read, so the late answer is a success. It must still not
  // bring the box back in place of the clock.
  const Bytes before = Concat({Record("one"), Record("two"), Record("4"), Record("me.bmp")});
  startWith(before);
  ASSERT_EQ(view.loads.size(), 1u);
  EXPECT_TRUE(session.awaitsPicture(view.loads[0].request));
  session.displayTick(kCustom);  // the deadline
  EXPECT_FALSE(session.awaitsPicture(view.loads[0].request)) << "a view keeps no late picture";
  EXPECT_EQ(shownKinds(), (std::vector<DisplayKind>{kAnalog}));
  EXPECT_FALSE(view.shown.count(kCustom)) << "the failed box is hidden";
  EXPECT_FALSE(view.ticks.count(kCustom)) << "and nothing of it is left to tick";
  EXPECT_TRUE(view.shown.count(kAnalog)) << "the clock is placed and drawn";
  EXPECT_EQ(ReadBytes(file()), before) << "a slow picture is no damaged choice: the file stays byte for byte";
  answerLoads();  // the hung read comes back after all
  EXPECT_EQ(shownKinds(), (std::vector<DisplayKind>{kAnalog}));
  EXPECT_EQ(view.ended, "");
  EXPECT_EQ(ReadBytes(file()), before);
}

struct ViewFaultCase {
  const char* name;
  std::optional<Bytes> file;  // nothing: no file at all, so the defaults are written first
  std::function<void()> fault;
  const char* ended;
};

void PrintTo(const ViewFaultCase& c, std::ostream* os) { *os << c.name; }

class SessionViewFaultTest : public SessionTest, public ::testing::WithParamInterface<ViewFaultCase> {};

// A view that fails on its first drawing (a picture it cannot make, a device object it cannot
// create) ends the run with the failure; the settings are not the cause, and stay as they were.
TEST_P(SessionViewFaultTest, EndsTheRunWithTheFailureAndLeavesTheSettingsAlone) {
  // The fault is set before start, so the first drawing throws. In the case without a file the
  // defaults are written before that drawing, which is why they are the bytes that must remain.
  const ViewFaultCase& c = GetParam();
  if (c.file) WriteBytes(file(), *c.file);
  const Bytes before = c.file ? *c.file : kDefaults;
  view.drawFault = c.fault;
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  session.start();
  EXPECT_EQ(view.ended, std::string("failure: ") + c.ended);
  // The failed call is counted as well. A fallback to the clock would draw again and make it 2.
  EXPECT_EQ(view.drawCalls, 1) << "nothing is tried again";
  EXPECT_EQ(ReadBytes(file()), before);
  // The run is over: nothing more reaches the view, and nothing ends it twice.
  view.ended.clear();
  // The record of the end was cleared just before, so a second report would show here. The new
  // screen size would otherwise have the displays placed and drawn again.
  session.motionTick();
  session.displayTick(kAnalog);
  session.setScreens({{0, 0, 1920, 1080}}, 0, 1);
  EXPECT_EQ(view.drawCalls, 1);
  EXPECT_EQ(view.ended, "");
}

// The cases fail with the program's own Failure, whose text is passed on, and with bad_alloc,
// which gets a fixed text. The custom picture fails on its black box, before its load is answered.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionViewFaultTest,
    ::testing::Values(
        ViewFaultCase{"LipsClock", SettingsBytes("2", "me.bmp"), [] { throw Failure("cannot make the picture"); },
                      "cannot make the picture"},
        ViewFaultCase{"CustomPictureBox", SettingsBytes("4", "me.bmp"), [] { throw Failure("no device object"); },
                      "no device object"},
        ViewFaultCase{"OutOfMemory", SettingsBytes("3", ""), [] { throw std::bad_alloc(); },
                      "There is not enough memory to go on"},
        // The defaults written for a missing file stay; the failure is not written over them.
        ViewFaultCase{"AfterTheDefaults", std::nullopt, [] { throw Failure("cannot make the picture"); },
                      "cannot make the picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, AViewFailureOnALaterTickEndsTheRunTheSameWay) {
  startWith(SettingsBytes("3", ""));
  // Set after a start that went well, so the failure comes from the frame that the logo draws on
  // its tick.
  view.drawFault = [] { throw Failure("cannot draw"); };
  session.displayTick(kLogo);
  EXPECT_EQ(view.ended, "failure: cannot draw");
  EXPECT_EQ(ReadBytes(file()), SettingsBytes("3", ""));
}

TEST_F(SessionTest, TheHostWindowGoneEndsTheRunQuietly) {
  WriteBytes(file(), SettingsBytes("1", ""));
  session.setHostArea({320, 240}, 1);
  session.start();
  session.hostGone();
  EXPECT_EQ(view.ended, "quietly");
}

TEST_F(SessionTest, ALoadedPictureMakesTheDeadlineTickHarmless) {
  startWith(SettingsBytes("4", "me.bmp"));
  answerLoads();
  EXPECT_FALSE(session.awaitsPicture(view.loads[0].request)) << "answered once";
  // This tick would have been the deadline. Had it still counted as one, the clock would replace
  // the picture.
  session.displayTick(kCustom);
  EXPECT_EQ(shownKinds(), (std::vector<DisplayKind>{kCustom}));
  EXPECT_EQ(ReadBytes(file()), SettingsBytes("4", "me.bmp"));
}

TEST_F(SessionTest, DisplaysWaitForTheFirstScreen) {
  WriteBytes(file(), SettingsBytes("2", ""));
  // Start and the screens may come in either order. Here start comes first and has nowhere to put
  // the display; an empty list of screens counts as none, and the first real one places the
  // display and draws it once.
  session.start();
  EXPECT_TRUE(view.shown.empty());
  session.setScreens({}, 0, 1);
  EXPECT_FALSE(view.covered);
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  ASSERT_TRUE(view.shown.count(kLips));
  EXPECT_EQ(view.shown[kLips].drawings, 1);
}

TEST_F(SessionTest, DisplaysLieOnThePrimaryScreenAtTheirDesignPlaceThenAtTheMotionsPlace) {
  WriteBytes(file(), SettingsBytes("2", ""));
  // The primary screen on the right of a wider one that lies lower.
  session.setScreens({{0, 100, 1920, 1080}, {1920, 0, 1280, 800}}, 1, 1);
  session.start();
  ASSERT_TRUE(view.covered);
  // The cover is the box round both screens: 1920 + 1280 = 3200 across and 100 + 1080 = 1180 down.
  // The drift area is the primary screen alone, and the displays' places count from its corner at
  // (1920, 0).
  EXPECT_EQ(view.covered->cover, (PixelRect{0, 0, 3200, 1180}));
  EXPECT_EQ(view.covered->drift, (PixelRect{1920, 0, 1280, 800}));
  EXPECT_EQ(view.shown[kLips].box, (PixelRect{1920 + 7, -1, 337, 201})) << "105, -15 twips";
  // The motion starts from 0, 0 and not from the design place, so the first tick makes the display
  // jump from 7, -1 to the corner.
  session.motionTick();  // both steps 10 x 0.5 twips: still the first pixel
  EXPECT_EQ(view.shown[kLips].box, (PixelRect{1920, 0, 337, 201}));
  for (int i = 0; i < 6; ++i) session.motionTick();  // 35 twips: 2 pixels
  EXPECT_EQ(view.shown[kLips].box, (PixelRect{1922, 2, 337, 201}));
  // Twips are rounded to the nearest pixel: totals of 5, 10, 15, 20, 25, 30 and 35 give 0, 1, 1,
  // 1, 2, 2 and 2. The change to 0 is the jump away from the design place.
  EXPECT_EQ(view.shown[kLips].moves, 3) << "a move only when the pixel changes: at 5, 10 and 25 twips";
}

TEST_F(SessionTest, TheMotionTurnsBackAtThePrimaryScreensHeight) {
  WriteBytes(file(), SettingsBytes("1", ""));
  // The primary screen is the second, 600 pixels high, which is 9000 twips or 1800 steps of 5. In
  // 4000 ticks the motion could also reach the 16200 twips of the other screen's height, so taking
  // the wrong screen would show.
  session.setScreens({{0, 0, 1920, 1080}, {1920, 0, 1280, 600}}, 1, 1);
  session.start();
  float highest = 0;
  for (int i = 0; i < 4000; ++i) {
    session.motionTick();
    highest = std::max(highest, session.motion().left);
  }
  EXPECT_GE(highest, 600 * 15.0f);
  EXPECT_LT(highest, 600 * 15.0f + kMaxStep) << "the range across is the primary screen's height";
}

struct OnScreenCase {
  const char* name;
  PixelSize screen;
  double ratio;
  const char* mode;
};

void PrintTo(const OnScreenCase& c, std::ostream* os) { *os << c.name; }

class SessionOnScreenTest : public SessionTest, public ::testing::WithParamInterface<OnScreenCase> {};

// However narrow the primary screen, the shown display never crosses its right edge; on a
// screen narrower than the display it stays at the left edge.
TEST_P(SessionOnScreenTest, TheDisplayStaysWhollyOnThePrimaryScreen) {
  const OnScreenCase& c = GetParam();
  // A generator with a fixed seed gives varied steps and yet the same run each time. The fixture's
  // scripted draws are passed over by building a separate session on the same view, settings and
  // clock.
  UniformRandom chance(4321.5f);
  SaverSession run(view, settings, clock, chance, view.end());
  WriteBytes(file(), SettingsBytes(c.mode, ""));
  run.setScreens({{0, 0, c.screen.width, c.screen.height}}, 0, c.ratio);
  run.start();
  ASSERT_EQ(run.shownDisplays().size(), 1u);
  const DisplayKind kind = run.shownDisplays()[0];
  // Box and screen are both in device pixels here, so they compare directly at a ratio of 2 as
  // well.
  const int width = view.shown.at(kind).box.width;
  int rightmost = 0;
  for (int i = 0; i < 60000; ++i) {
    run.motionTick();
    const PixelRect& box = view.shown.at(kind).box;
    rightmost = std::max(rightmost, box.left + box.width);
    if (width <= c.screen.width) {
      ASSERT_LE(box.left + box.width, c.screen.width) << "tick " << i;
    } else {
      // The logo is 351 pixels wide (5265 twips) on a screen of 300, so there is no room to move
      // across.
      ASSERT_EQ(box.left, 0) << "tick " << i;
    }
  }
  if (width <= c.screen.width) {
    EXPECT_GT(rightmost, c.screen.width - 3) << "it still reaches the right side";
  }
  EXPECT_EQ(view.misplaced, 0) << "every move named the box the display lay in";
  ASSERT_TRUE(run.placed(kind));
  EXPECT_EQ(run.placed(kind)->box, view.shown.at(kind).box) << "the session knows where its display lies";
}

// Mode 4 is used with an empty path, which shows the box without asking for a load. The scaled
// screen of 2048 x 1536 at a ratio of 2 is 1024 x 768 in logical pixels.
INSTANTIATE_TEST_SUITE_P(Screens, SessionOnScreenTest,
                         ::testing::Values(OnScreenCase{"PortraitFace", {800, 1280}, 1, "1"},
                                           OnScreenCase{"PortraitPicture", {800, 1280}, 1, "4"},
                                           OnScreenCase{"FiveByFourLogo", {1280, 1024}, 1, "3"},
                                           OnScreenCase{"FourByThreeScaledLips", {2048, 1536}, 2, "2"},
                                           OnScreenCase{"NarrowerThanTheLogo", {300, 600}, 1, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, AWideScreenKeepsTheHeightAsTheRangeAcross) {
  WriteBytes(file(), SettingsBytes("4", ""));
  // The width less the picture box is 28800 - 5670 = 23130 twips, more than the height's 16200, so
  // the height is the smaller limit and decides.
  session.setScreens({{0, 0, 1920, 1080}}, 0, 1);
  session.start();
  float highest = 0;
  for (int i = 0; i < 8000; ++i) {
    session.motionTick();
    highest = std::max(highest, session.motion().left);
  }
  EXPECT_GE(highest, 1080 * 15.0f);
  EXPECT_LT(highest, 1080 * 15.0f + kMaxStep);
}

TEST_F(SessionTest, AScaledScreenShowsTheDisplaysAtItsResolution) {
  startWith(SettingsBytes("1", ""), 2);
  EXPECT_EQ(view.shown[kAnalog].box, (PixelRect{-2, 2, 348, 330}));
  session.motionTick();
  for (int i = 0; i < 6; ++i) session.motionTick();  // 35 twips: 2 logical pixels
  // The place is rounded in logical pixels and scaled afterwards: 35 twips are 2 logical pixels
  // and so 4 device pixels. Scaling first would give 4.67 and round to 5.
  EXPECT_EQ(view.shown[kAnalog].box.left, 4);
  // A new ratio makes the surfaces anew at their new size, drawn whole.
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  // The new ratio changes the size of the box but not the motion: 35 twips are still 2 pixels, now
  // unscaled.
  EXPECT_EQ(view.shown[kAnalog].box, (PixelRect{2, 2, 174, 165}));
  // The count starts again with the new surface, so 1 means one drawing since the change.
  EXPECT_EQ(view.shown[kAnalog].drawings, 1);
  EXPECT_EQ(view.shown[kAnalog].lastArea, (PixelRect{0, 0, 174, 165}));
}

TEST_F(SessionTest, TheSameScreensAgainChangeNothing) {
  startWith(SettingsBytes("3", ""));
  // The same list, primary index and ratio must be recognised, or each repeated report of the
  // screens would build the surfaces again.
  const auto shows = view.order.size();
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  EXPECT_EQ(view.order.size(), shows);
  EXPECT_EQ(view.shown[kLogo].moves, 0);
}

TEST_F(SessionTest, AHostAreaIsTheOneScreen) {
  WriteBytes(file(), SettingsBytes("1", ""));
  session.setHostArea({320, 240}, 1);
  session.start();
  EXPECT_EQ(view.covered->cover, (PixelRect{0, 0, 320, 240}));
  EXPECT_EQ(view.covered->drift, (PixelRect{0, 0, 320, 240}));
  EXPECT_TRUE(view.shown.count(kAnalog));
}

TEST_F(SessionTest, TheAnalogClockRedrawsItsDialJustAfterEachNewSecond) {
  clock.time = {10, 8, 30, 300};
  startWith(SettingsBytes("1", ""));
  // The tick is set for the rest of the second: 1000 - 300 = 700 milliseconds, and the margin on
  // top so that it falls after the change and not just before it.
  EXPECT_EQ(view.ticks[kAnalog], milliseconds(700) + kClockTickMargin);
  // A timer may fire early. The clock then draws nothing, and its next tick is set from the time
  // it finds.
  clock.time = {10, 8, 30, 990};  // early: the same second as the first frame
  session.displayTick(kAnalog);
  EXPECT_EQ(view.shown[kAnalog].drawings, 1);
  clock.time = {10, 8, 31, 2};
  session.displayTick(kAnalog);
  EXPECT_EQ(view.shown[kAnalog].drawings, 2);
  EXPECT_EQ(view.shown[kAnalog].lastArea, (PixelRect{39, 32, 97, 93})) << "the dial alone";
  clock.time = {10, 8, 31, 900};  // early: the same second
  session.displayTick(kAnalog);
  EXPECT_EQ(view.shown[kAnalog].drawings, 2);
  // The early tick at 900 milliseconds set this one: 100 are left of the second.
  EXPECT_EQ(view.ticks[kAnalog], milliseconds(100) + kClockTickMargin);
}

// Both clocks, started in second 0 (the value a clock's slot used to start at) and in second 59
// (whose next second is 0): the first frame has the hands, and the next second redraws them.
class SessionClockStartTest : public SessionTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, TimeOfDay>> {};

TEST_P(SessionClockStartTest, TheFirstFrameShowsTheHandsAndTheNextSecondRedrawsThem) {
  const auto& [mode, start] = GetParam();
  clock.time = start;
  startWith(SettingsBytes(mode, ""));
  // The mode is a plain character pointer; making one side a string compares the text and not the
  // addresses.
  const DisplayKind kind = mode == std::string("1") ? kAnalog : &kLipsClockRow;
  ASSERT_EQ(view.shown[kind].drawings, 1);
  // The same clock before it has begun: no hands.
  PixelImage handless = PixelImage::black(view.shown[kind].box.width, view.shown[kind].box.height);
  DrawList drawing;
  // A display fresh from make() has had no tick, so it draws without hands. It goes through the
  // same renderer and pictures as the session's frame, which leaves the hands as the difference.
  kind->make()->draw(drawing, 1);
  renderDrawList(handless.view(), drawing, {0, 0, handless.width, handless.height}, session.pictures());
  // A copy, not a reference, because the tick below replaces the view's last picture.
  const PixelImage first = view.shown[kind].lastPicture;
  EXPECT_NE(first.pixels, handless.pixels) << "the hands in the first frame";
  // Second 59 wraps to 0 and the minute stays as it was: a changed second is enough to have the
  // hands redrawn.
  clock.time = {start.hour, start.minute, (start.second + 1) % 60, 2};
  session.displayTick(kind);
  EXPECT_EQ(view.shown[kind].drawings, 2);
  EXPECT_NE(view.shown[kind].lastPicture.pixels, first.pixels) << "the hands of the next second";
  EXPECT_NE(view.shown[kind].lastPicture.pixels, handless.pixels);
}

INSTANTIATE_TEST_SUITE_P(Starts, SessionClockStartTest,
                         ::testing::Combine(::testing::Values("1", "2"),
                                            ::testing::Values(TimeOfDay{10, 8, 0, 0}, TimeOfDay{10, 8, 59, 995})));

TEST_F(SessionTest, TheLogoShowsAFrameEveryHundredMillisecondsEachWithItsKeyEachRenderedOnce) {
  startWith(SettingsBytes("3", ""));
  EXPECT_EQ(view.ticks[kLogo], milliseconds(100));
  EXPECT_EQ(view.shown[kLogo].lastKey, std::nullopt) << "black before the first tick";
  std::vector<int> keys;
  std::map<int, std::vector<std::uint32_t>> frames;
  for (int i = 0; i < 9; ++i) {
    session.displayTick(kLogo);
    const FakeSaverView::Shown& shown = view.shown[kLogo];
    // A frame drawn without a key would appear in the list as -1 and fail the comparison below.
    keys.push_back(shown.lastKey.value_or(-1));
    EXPECT_EQ(shown.lastArea, (PixelRect{0, 0, shown.box.width, shown.box.height}));
    // emplace keeps the pixels stored first under a key, and its flag is false when the key was
    // there already. On the way back, frames 3, 2, 1 and 0 are so compared with their first
    // showing.
    const auto [kept, first] = frames.emplace(keys.back(), shown.lastPicture.pixels);
    if (!first) {
      EXPECT_EQ(kept->second, shown.lastPicture.pixels) << "frame " << keys.back() << " shown again as kept";
    }
  }
  // The frames run up to 4 and back, and neither end is shown twice in a row.
  EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0}));
  // Without this, a logo whose frames all looked alike would pass the comparison of repeated
  // frames.
  EXPECT_NE(frames[0], frames[4]);
  ASSERT_TRUE(session.placed(kLogo));
  EXPECT_EQ(session.placed(kLogo)->frame, 0);
}

// A move ends the run when a remembered place on the background differs from the new one. Moves
// over the display must not fill that memory, which the zero in lastX shows.
TEST_F(SessionTest, ThePointerEndsTheRunOnlyByARealMoveOverTheBackground) {
  startWith(SettingsBytes("2", ""));
  const PixelRect lips = view.shown[kLips].box;
  session.pointerMoved({lips.left + 10, lips.top + 10});
  session.pointerMoved({lips.left + 20, lips.top + 20});
  EXPECT_EQ(view.ended, "") << "moves over the display are the display's";
  EXPECT_EQ(session.pointerMemory().lastX, 0);
  session.pointerMoved({600, 500});
  session.pointerMoved({600, 500});  // the same place again clears the memory
  session.pointerMoved({601, 500});  // remembered, not compared
  EXPECT_EQ(view.ended, "");
  // The remembered place is (601, 500), so one pixel down is enough.
  session.pointerMoved({601, 501});
  EXPECT_EQ(view.ended, "quietly");
}

struct ClickCase {
  const char* name;
  PixelPoint press, release;
  bool ends;
};

class SessionClickTest : public SessionTest, public ::testing::WithParamInterface<ClickCase> {};

// Press and release may lie apart, as 600, 500 and 610, 520 do, as long as both are on the
// background. The release at x = 1300 is past the screen's width of 1280 and does not count.
TEST_P(SessionClickTest, AClickIsAPressAndAReleaseOnTheBackground) {
  startWith(SettingsBytes("2", ""));  // the lips at 7, -1, 337 x 201
  session.buttonPressed(GetParam().press);
  session.buttonReleased(GetParam().release);
  EXPECT_EQ(view.ended, GetParam().ends ? "quietly" : "");
}

INSTANTIATE_TEST_SUITE_P(Table, SessionClickTest,
                         ::testing::Values(ClickCase{"OnTheBackground", {600, 500}, {610, 520}, true},
                                           ClickCase{"PressOnTheDisplay", {50, 50}, {600, 500}, false},
                                           ClickCase{"ReleaseOnTheDisplay", {600, 500}, {50, 50}, false},
                                           ClickCase{"OnTheDisplay", {50, 50}, {60, 60}, false},
                                           ClickCase{"ReleaseOffTheScreens", {600, 500}, {1300, 500}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ATypedKeyEndsTheRunWhileADisplayIsShown) {
  startWith(SettingsBytes("3", ""));
  session.keyTyped(u"");  // Shift and the like type nothing
  EXPECT_EQ(view.ended, "");
  session.keyTyped(u"x");
  EXPECT_EQ(view.ended, "quietly");
}

TEST_F(SessionTest, WithNoDisplayShownNobodyTakesTheKeys) {
  // Code 5 leaves the background alone on the screen. Keys are taken by a shown display, so here
  // they go nowhere, and a click is the way out.
  startWith(SettingsBytes("5", ""));
  session.keyTyped(u"x");
  EXPECT_EQ(view.ended, "");
  session.buttonPressed({10, 10});
  session.buttonReleased({10, 10});
  EXPECT_EQ(view.ended, "quietly") << "the background still takes clicks";
}

// A lock ends the run quietly however far it has come, and what is still loading no longer
// counts: its failure would otherwise write the defaults over the person's settings.
struct LockCase {
  const char* name;
  Bytes file;
};

class SessionLockTest : public SessionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SessionLockTest, ALockEndsTheRunQuietlyAndLeavesTheSettingsAlone) {
  startWith(GetParam().file);
  session.sessionLocked();
  EXPECT_EQ(view.ended, "quietly");
  // The path gone.bmp is not among the readable ones, so the answer is a failure, which in a
  // running session would write the defaults and show the clock.
  answerLoads();  // a picture that cannot load answers after the lock
  for (const DisplayKind kind : shownKinds()) session.displayTick(kind);  // and its deadline comes
  EXPECT_EQ(ReadBytes(file()), GetParam().file);
  EXPECT_EQ(view.ended, "quietly") << "no failure follows the end";
  // The comparison gives 1 for the picture case, whose single load was asked for at the start, and
  // 0 for the other two.
  EXPECT_EQ(view.loads.size(), std::size_t{GetParam().file == SettingsBytes("4", "gone.bmp")})
      << "no fallback starts after the lock";
}

INSTANTIATE_TEST_SUITE_P(Table, SessionLockTest,
                         ::testing::Values(LockCase{"WhileTheClockShows", SettingsBytes("1", "")},
                                           LockCase{"WithNoDisplayShown", SettingsBytes("5", "")},
                                           LockCase{"WhileAPictureThatCannotLoadIsLoading",
                                                    SettingsBytes("4", "gone.bmp")}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
