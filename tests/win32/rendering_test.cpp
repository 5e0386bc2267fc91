// The displays painted into memory bitmaps: no window and no display needed.
#include <gtest/gtest.h>

#include "core/clock_face_design.h"
#include "core/clock_hands.h"
#include "core/failure.h"
#include "core/saver_design.h"
#include "win32/clock_painting.h"
#include "win32/display.h"

namespace vorl {
namespace {

using std::chrono::milliseconds;

// A point a little short of a hand's tip, in pixels of a surface whose user coordinates run
// from -halfExtent to +halfExtent over part.
POINT nearTip(const HandStroke& stroke, const RECT& part, double halfExtent) {
  const double w = part.right - part.left, h = part.bottom - part.top;
  const double along = 0.85;
  return {static_cast<LONG>(part.left + w / 2 + along * stroke.to.x * w / (2 * halfExtent)),
          static_cast<LONG>(part.top + h / 2 + along * stroke.to.y * h / (2 * halfExtent))};
}

struct ClockCase {
  const char* name;
  std::unique_ptr<Display> (*make)();
  ClockStyle style;
  double halfExtent;
  bool wholeSurface;  // the hands over the whole surface, or over the face's dial
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockRenderingTest : public ::testing::TestWithParam<ClockCase> {};

// Times whose three hands point far apart, so that each tip is its own colour.
const TimeOfDay kTimes[] = {{3, 40, 20, 5}, {9, 5, 50, 5}, {14, 27, 2, 5}};

TEST_P(ClockRenderingTest, EachHandTipShowsItsColour) {
  for (const TimeOfDay& now : kTimes) {
    std::unique_ptr<Display> display = GetParam().make();
    ASSERT_TRUE(display->start(now).has_value()) << "a clock ticks again";
    std::optional<milliseconds> next;
    ASSERT_TRUE(display->tick(now, next)) << "the first tick in a new second draws the hands";
    const RECT part =
        GetParam().wholeSurface ? RECT{0, 0, display->picture().width(), display->picture().height()} : dialPixels();
    const ClockTime time{static_cast<std::int16_t>(now.hour), static_cast<std::int16_t>(now.minute),
                         static_cast<std::int16_t>(now.second)};
    for (const HandStroke& stroke : handStrokes(time, GetParam().style)) {
      const POINT at = nearTip(stroke, part, GetParam().halfExtent);
      EXPECT_EQ(display->picture().pixel(at.x, at.y), RGB(stroke.color.r, stroke.color.g, stroke.color.b))
          << now.hour << ":" << now.minute << ":" << now.second << " at " << at.x << "," << at.y;
    }
  }
}

TEST_P(ClockRenderingTest, DrawsOnlyWhenTheSecondChanges) {
  std::unique_ptr<Display> display = GetParam().make();
  display->start({10, 0, 0, 10});
  std::optional<milliseconds> next;
  EXPECT_FALSE(display->tick({10, 0, 0, 900}, next)) << "the same second again";
  ASSERT_TRUE(next.has_value());
  EXPECT_TRUE(display->tick({10, 0, 1, 2}, next));
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockRenderingTest,
                         ::testing::Values(ClockCase{"Lips", makeLipsClock, kLipsClockStyle, kLipsHalfExtent, true},
                                           ClockCase{"Analog", makeAnalogClock, kAnalogClockStyle, kDialHalfExtent,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Down the face's middle column from its top edge: black, then each ring in turn.
TEST(FaceRenderingTest, TheRingsLieInsideOneAnother) {
  std::unique_ptr<Display> face = makeAnalogClock();
  struct Ring {
    int y;
    int colour;
  };
  for (const Ring ring :
       {Ring{1, kBlack}, Ring{4, kDarkGrey}, Ring{7, kWhite}, Ring{10, kDarkGrey}, Ring{13, kLightGrey}})
    EXPECT_EQ(face->picture().pixel(88, ring.y), paletteColour(ring.colour)) << "row " << ring.y;
}

int litPixels(Display& display) {
  int lit = 0;
  for (int y = 0; y < display.picture().height(); y += 5)
    for (int x = 0; x < display.picture().width(); x += 5) lit += display.picture().pixel(x, y) != RGB(0, 0, 0);
  return lit;
}

TEST(LogoRenderingTest, IsBlackUntilItsFirstTickThenShowsItsFramesTenTimesASecond) {
  std::unique_ptr<Display> logo = makeLogo();
  EXPECT_EQ(logo->start({}), milliseconds(kLogoIntervalMs));
  EXPECT_EQ(litPixels(*logo), 0);
  std::optional<milliseconds> next;
  EXPECT_TRUE(logo->tick({}, next));
  EXPECT_EQ(next, milliseconds(kLogoIntervalMs));
  EXPECT_GT(litPixels(*logo), 100) << "the first frame is drawn";
}

TEST(CustomPictureRenderingTest, AFileThatIsNoPictureFails) {
  std::unique_ptr<CustomPictureDisplay> custom = makeCustomPicture();
  EXPECT_NO_THROW(custom->load(""));
  EXPECT_THROW(custom->load("C:\\no-such-folder\\none.bmp"), Failure);
}

}  // namespace
}  // namespace vorl
