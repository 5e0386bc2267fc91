// The shared clock geometry, the once-per-second rule, the palette and the logo frame sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/clock_hands.h"
#include "core/logo_sequence.h"

namespace vorl {
namespace {

// Wide enough for expected figures written to four decimals, yet narrow enough to catch a wrong
// angle: a quarter of a degree moves the end of the 0.9 unit hour hand by about 0.004, forty times
// this.
constexpr double kUnitTolerance = 1e-4;

// The angles are written out in degrees, clockwise from "to the right", so that the table checks
// the clock's formula rather than repeating it.
struct HandCase {
  const char* name;
  ClockTime time;
  // Equal directions may be written differently, since only end points are compared: 270 and -90
  // both mean straight up. y grows downwards, so 90 is straight down.
  double hourDegrees, minuteDegrees, secondDegrees;
};

// Turns length and angle into a point and compares coordinates, not angles. For 0.9 and 214
// degrees it expects about (-0.7461, -0.5033), which is up and to the left.
void ExpectEnd(const UserPoint& end, double length, double degrees, const char* hand) {
  const double radians = degrees * std::numbers::pi / 180;
  EXPECT_NEAR(end.x, length * std::cos(radians), kUnitTolerance) << hand << " hand x";
  EXPECT_NEAR(end.y, length * std::sin(radians), kUnitTolerance) << hand << " hand y";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandCase.
void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

class HandEndsTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandEndsTest, EndsLieAtTheTimesAngles) {
  const HandCase& c = GetParam();
  const HandEnds ends = handEnds(c.time);
  ExpectEnd(ends.hour, 0.9, c.hourDegrees, "hour");
  ExpectEnd(ends.minute, 1.25, c.minuteDegrees, "minute");
  ExpectEnd(ends.second, 1.75, c.secondDegrees, "second");
}

// At 10:08:30 the hour hand stands at 10 * 30 + 8 / 2 - 90 = 214 degrees: the minutes move it, the
// seconds do not. The minute hand does follow the seconds: 8 * 6 + 30 / 10 - 90 = -39. The 15:00
// row writes 360 where 03:00 writes 0, which is the same end point.
INSTANTIATE_TEST_SUITE_P(WorkedTimes, HandEndsTest,
                         ::testing::Values(HandCase{"t10_08_30", {10, 8, 30}, 214, -39, 90},
                                           HandCase{"t06_30_45", {6, 30, 45}, 105, 94.5, 180},
                                           HandCase{"t00_00_00", {0, 0, 0}, -90, -90, -90},
                                           HandCase{"t12_00_00", {12, 0, 0}, 270, -90, -90},
                                           HandCase{"t03_00_00", {3, 0, 0}, 0, -90, -90},
                                           HandCase{"t15_00_00", {15, 0, 0}, 360, -90, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandEnds, WorkedExampleTenPastEightAndAHalf) {
  // The figures as the clock's design states them for 10:08:30.
  const HandEnds ends = handEnds({10, 8, 30});
  EXPECT_NEAR(ends.hour.x, -0.7462, kUnitTolerance);
  EXPECT_NEAR(ends.hour.y, -0.5033, kUnitTolerance);
  EXPECT_NEAR(ends.minute.x, 0.9714, kUnitTolerance);
  EXPECT_NEAR(ends.minute.y, -0.7866, kUnitTolerance);
  EXPECT_NEAR(ends.second.x, 0, kUnitTolerance);
  EXPECT_NEAR(ends.second.y, 1.75, kUnitTolerance);
}

TEST(HandStrokes, DrawMinuteThenHourThenSecondInTheStylesWidthsAndColours) {
  // At 3:00:00 the minute and second hands both point straight up, so only their lengths, 1.25 and
  // 1.75, tell the first stroke from the last. The style's numbers are, in order, the width shared
  // by the minute and hour hands, the minute and hour palette colours, then the second hand's
  // width and palette colour.
  const auto strokes = handStrokes({3, 0, 0}, ClockStyle{5, 7, 8, 2, 12});
  EXPECT_NEAR(strokes[0].to.y, -1.25, kUnitTolerance) << "first stroke is the minute hand";
  EXPECT_NEAR(strokes[1].to.x, 0.9, kUnitTolerance) << "second stroke is the hour hand";
  EXPECT_NEAR(strokes[2].to.y, -1.75, kUnitTolerance) << "last stroke is the second hand";
  EXPECT_EQ(strokes[0].width, 5);
  EXPECT_EQ(strokes[1].width, 5);
  EXPECT_EQ(strokes[2].width, 2);
  EXPECT_EQ(strokes[0].colour, (Rgb{192, 192, 192}));
  EXPECT_EQ(strokes[1].colour, (Rgb{128, 128, 128}));
  EXPECT_EQ(strokes[2].colour, (Rgb{255, 0, 0}));
}

TEST(DrawHands, GivesLinesFromTheCentreInTheStylesWidthsAndColoursAtTheRatio) {
  // Any style: an hour hand in light red, a dark grey second hand, at ratio 1.5.
  DrawList out;
  // The box has its centre at (150, 75), and 2 is the number of user units from there to each
  // edge, so one unit is 75 across and 37.5 down. The ratio scales the line widths, 5 to 7.5 and 2
  // to 3, but not the box.
  drawHands(out, {0, 0, 300, 150}, 2, {3, 0, 0}, ClockStyle{5, 7, 12, 2, 8}, 1.5);
  // Fatal on a mismatch, because the lines below index three entries.
  ASSERT_EQ(out.size(), 3u);
  const auto& minute = std::get<DrawLine>(out[0]);
  const auto& hour = std::get<DrawLine>(out[1]);
  const auto& second = std::get<DrawLine>(out[2]);
  EXPECT_EQ(minute.from, (PointF{150, 75}));
  EXPECT_EQ(hour.colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(second.colour, (Rgb{128, 128, 128}));
  EXPECT_DOUBLE_EQ(minute.width, 7.5);
  EXPECT_DOUBLE_EQ(second.width, 3);
  // Each axis on its own: 0.9 of 2 units is 0.45 of the half width across, 1.25 of the half height up.
  EXPECT_NEAR(hour.to.x, 150 + 0.9 * 75, 1e-4);
  EXPECT_NEAR(hour.to.y, 75, 1e-4);
  EXPECT_NEAR(minute.to.y, 75 - 1.25 * 37.5, 1e-4);
}

struct Tick {
  TimeOfDay now;
  bool drawn;
};

TEST(ClockTickDue, RedrawsOnlyWhenTheSecondDiffersFromTheSlot) {
  // The slot starts at 0, so a first tick in second 0 draws nothing. Only the second is compared:
  // a new minute with the same second is not a change.
  const std::vector<Tick> ticks{
      {{0, 0, 0}, false}, {{0, 0, 0}, false},  {{0, 0, 1}, true},    {{0, 0, 1}, false},
      {{0, 1, 1}, false}, {{10, 8, 30}, true}, {{10, 8, 30}, false}, {{10, 8, 31}, true},
  };
  // One slot runs through the whole table, so a row's result depends on the row before it and
  // their order matters.
  std::int16_t slot = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const auto due = clockTickDue(slot, ticks[i].now);
    ASSERT_EQ(due.has_value(), ticks[i].drawn) << "tick " << i;
    EXPECT_EQ(slot, ticks[i].now.second) << "tick " << i << ": the slot holds the second last seen";
    if (due) {
      EXPECT_EQ(due->hour, ticks[i].now.hour) << "tick " << i;
      EXPECT_EQ(due->minute, ticks[i].now.minute) << "tick " << i;
      EXPECT_EQ(due->second, ticks[i].now.second) << "tick " << i;
    }
  }
}

TEST(ClockStart, TakesTheHandsForTheStartWhateverItsSecondThenWaitsForTheNextSecond) {
  // Second 0 and second 59 included: the first frame never waits for a change.
  for (const TimeOfDay start : {TimeOfDay{10, 8, 0, 0}, TimeOfDay{10, 8, 59, 990}, TimeOfDay{23, 59, 59, 0}}) {
    std::int16_t slot = 0;
    // Besides returning the time to draw, clockStart writes its second into the slot, which is why
    // a tick later in that second finds nothing to do.
    const ClockTime first = clockStart(slot, start);
    // ClockTime is built from 16-bit values, and braces refuse to narrow the wider fields of
    // TimeOfDay without the casts.
    EXPECT_EQ(first, (ClockTime{static_cast<std::int16_t>(start.hour), static_cast<std::int16_t>(start.minute),
                                static_cast<std::int16_t>(start.second)}));
    EXPECT_EQ(slot, start.second);
    EXPECT_FALSE(clockTickDue(slot, {start.hour, start.minute, start.second, 999})) << "the same second again";
    // A start at 10:08:59 gives 10:08:00 here: the minute can stay as it is because the slot holds
    // only the second.
    const TimeOfDay next{start.hour, start.minute, (start.second + 1) % 60, 2};
    const auto due = clockTickDue(slot, next);
    ASSERT_TRUE(due) << "the next second, :00 after :59 too";
    EXPECT_EQ(due->second, next.second);
  }
}

// The wait is what remains of the second plus the margin: 300 ms into a second, 1000 - 300 = 700
// ms remain. A tick before the change would still read the old second, and clockTickDue would draw
// nothing.
TEST(UntilClockTick, FallsJustAfterTheNextChangeOfTheWallSecond) {
  using std::chrono::milliseconds;
  EXPECT_EQ(untilClockTick({10, 8, 30, 0}), milliseconds(1000) + kClockTickMargin);
  EXPECT_EQ(untilClockTick({10, 8, 30, 300}), milliseconds(700) + kClockTickMargin);
  EXPECT_EQ(untilClockTick({10, 8, 30, 999}), milliseconds(1) + kClockTickMargin);
}

TEST(PaletteColour, GivesTheClocksFourColours) {
  EXPECT_EQ(paletteColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(paletteColour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(paletteColour(8), (Rgb{128, 128, 128}));
  EXPECT_EQ(paletteColour(12), (Rgb{255, 0, 0}));
}

TEST(LogoTick, ShowsTheFramesForwardsAndBackwards) {
  // The frames repeat every eight ticks, with the end frames 0 and 4 once in each period and the
  // others twice. The 18 entries cover two periods and the start of a third.
  const std::vector<int> expected{0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0, 1};
  LogoState state;
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(logoTick(state), expected[i]) << "tick " << i;
}

TEST(LogoTick, StaysWithinTheFramesAndNeverRepeatsAFrame) {
  LogoState state;
  // No frame has this number, so the first tick passes the comparison below.
  int previous = -1;
  for (int i = 0; i < 1000; ++i) {
    const int shown = logoTick(state);
    ASSERT_GE(shown, 0) << "tick " << i;
    ASSERT_LT(shown, kLogoFrames) << "tick " << i;
    ASSERT_NE(shown, previous) << "tick " << i;
    // The stored frame is checked as well as the returned one, because the state is what carries
    // over to the next tick.
    ASSERT_GE(state.frame, 0) << "after tick " << i;
    ASSERT_LT(state.frame, kLogoFrames) << "after tick " << i;
    previous = shown;
  }
}

}  // namespace
}  // namespace vorl
