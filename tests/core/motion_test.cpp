#include "core/motion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/core/scripted_random.h"

namespace vorl {
namespace {

using testing::ScriptedRandom;

struct TickCase {
  const char* name;
  MotionState before;
  float height, width;  // twips
  float displayWidth;   // twips
  std::deque<float> draws;
  MotionState after;
  // Counted apart from the resulting state, because a surplus draw might leave this tick's result
  // correct and yet shift every later one.
  int drawsUsed;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class MotionTickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(MotionTickTest, TurnsBackAtTheEdgesAndAdvances) {
  const TickCase& c = GetParam();
  MotionState s = c.before;
  ScriptedRandom random(c.draws);
  motionTick(s, c.height, c.width, c.displayWidth, random);
  EXPECT_FLOAT_EQ(s.top, c.after.top);
  EXPECT_FLOAT_EQ(s.left, c.after.left);
  EXPECT_FLOAT_EQ(s.stepTop, c.after.stepTop);
  EXPECT_FLOAT_EQ(s.stepLeft, c.after.stepLeft);
  EXPECT_EQ(random.draws, c.drawsUsed);
}

constexpr float kH = 16200;  // 1080 pixels
constexpr float kW = 28800;  // 1920 pixels
// A portrait screen, 800 x 1280 pixels.
constexpr float kPortraitH = 19200;
constexpr float kPortraitW = 12000;
// The displays' widths: the clock face, the logo, the custom picture.
constexpr float kFace = 2610;
constexpr float kLogo = 5265;
constexpr float kCustom = 5670;
constexpr float kPortraitAcross = kPortraitW - kFace - kMaxStep;

INSTANTIATE_TEST_SUITE_P(
    Table, MotionTickTest,
    ::testing::Values(
        // Both coordinates start at 0: one draw each, top first.
        TickCase{"FirstTick", {0, 0, 0, 0}, kH, kW, 0, {0.25f, 0.5f}, {2.5f, 5, 2.5f, 5}, 2},
        TickCase{"BetweenEdgesKeepsSpeed", {100, 200, 3, -4}, kH, kW, 0, {}, {103, 196, 3, -4}, 0},
        // A step of exactly 0 leaves the coordinate at 0, so it draws again next tick.
        TickCase{"ZeroStepStays", {0, 50, 0, 1}, kH, kW, 0, {0.0f}, {0, 51, 0, 1}, 1},
        TickCase{"BelowZeroTurns", {-3, 100, -5, 1}, kH, kW, 0, {0.75f}, {4.5f, 101, 7.5f, 1}, 1},
        TickCase{"BottomEdgeUsesMargin", {kH - 3015, 100, 5, 1}, kH, kW, 0, {0.5f}, {kH - 3015 - 5, 101, -5, 1}, 1},
        TickCase{"JustAboveBottomEdgeGoesOn", {kH - 3015.5f, 100, 5, 1}, kH, kW, 0, {}, {kH - 3010.5f, 101, 5, 1}, 0},
        // On a landscape screen the horizontal limit is the window's height, not its width.
        TickCase{"RightLimitIsTheHeight", {100, kH, 1, 9}, kH, kW, 0, {0.1f}, {101, kH - 1, 1, -1}, 1},
        TickCase{"PastRightLimitTurns", {100, kH + 4, 1, 9}, kH, kW, 0, {0.2f}, {101, kH + 2, 1, -2}, 1},
        // On a portrait screen the width less the display's bounds the range across (one step
        // short of it, for the step made before turning), and nothing else changes.
        TickCase{"PortraitRightLimitIsTheWidthLessTheDisplay",
                 {100, kPortraitAcross, 1, 9},
                 kPortraitH,
                 kPortraitW,
                 kFace,
                 {0.1f},
                 {101, kPortraitAcross - 1, 1, -1},
                 1},
        TickCase{"PortraitJustBeforeItsLimitGoesOn",
                 {100, kPortraitAcross - 0.5f, 1, 9},
                 kPortraitH,
                 kPortraitW,
                 kFace,
                 {},
                 {101, kPortraitAcross + 8.5f, 1, 9},
                 0},
        TickCase{"PortraitBottomEdgeStillUsesTheHeight",
                 {kPortraitH - 3015, 100, 5, 1},
                 kPortraitH,
                 kPortraitW,
                 kFace,
                 {0.5f},
                 {kPortraitH - 3015 - 5, 101, -5, 1},
                 1},
        // 16:9 with the widest display: the height, exactly as before.
        TickCase{"WideScreenWideDisplayKeepsTheHeight", {100, kH - 0.5f, 1, 9}, kH, kW, kCustom, {}, {101, kH + 8.5f, 1, 9}, 0},
        // 5:4, 1280 x 1024: the logo would cross the right edge at the height.
        TickCase{"FiveByFourLogoTurnsBeforeTheRightEdge",
                 {100, 19200 - kLogo - kMaxStep, 1, 9},
                 15360,
                 19200,
                 kLogo,
                 {0.1f},
                 {101, 19200 - kLogo - kMaxStep - 1, 1, -1},
                 1},
        // A display wider than the window stays at its left edge, and draws nothing for it.
        TickCase{"DisplayWiderThanTheWindowStaysLeft", {100, 0, 1, 0}, 6000, 4000, kCustom, {}, {101, 0, 1, 0}, 0},
        TickCase{"DisplayWiderThanTheWindowComesBackLeft", {100, 250, 1, 9}, 6000, 4000, kCustom, {}, {101, 0, 1, 0}, 0},
        TickCase{"SquareScreen", {100, kH, 1, 9}, kH, kH, 0, {0.1f}, {101, kH - 1, 1, -1}, 1},
        // Lower than the margin: both vertical tests hold, the upper one, made second, decides.
        TickCase{"LowWindowBothEdges", {0, 0, 0, 0}, 2000, kW, 0, {0.1f, 0.2f, 0.3f}, {-3, 2, -3, 2}, 3},
        // Draw order: lower top, lower left, upper top, upper left.
        TickCase{"AllFourDrawsInOrder", {0, 0, 0, 0}, 0, kW, 0, {0.1f, 0.2f, 0.3f, 0.4f}, {-3, -4, -3, -4}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
  const char* name;
  float height, width;  // twips
  float displayWidth;   // twips
  // Written out in each case instead of computed, so the test does not repeat the rule it checks.
  float across;         // the range across
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class MotionRangeTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MotionRangeTest, StaysWithinOneStepOfItsRangesOverALongRun) {
  const ScreenCase& c = GetParam();
  UniformRandom random(12345.678f);
  MotionState s;
  float maxLeft = 0;
  for (int tick = 0; tick < 200000; ++tick) {
    motionTick(s, c.height, c.width, c.displayWidth, random);
    ASSERT_GT(s.top, -kMaxStep);
    ASSERT_LT(s.top, c.height - kVerticalMargin + kMaxStep);
    ASSERT_GT(s.left, -kMaxStep);
    ASSERT_LT(s.left, c.across + kMaxStep);
    // The whole display stays on the screen, the step before turning included.
    ASSERT_LE(s.left + c.displayWidth, std::max(c.width, c.displayWidth));
    maxLeft = std::max(maxLeft, s.left);
  }
  EXPECT_GT(maxLeft, c.across - kMaxStep) << "the display should reach its right limit";
}

INSTANTIATE_TEST_SUITE_P(Screens, MotionRangeTest,
                         ::testing::Values(ScreenCase{"LandscapeAcrossTheHeight", kH, kW, kCustom, kH},
                                           ScreenCase{"SixteenByTenAcrossTheHeight", 12000, 19200, kCustom, 12000},
                                           ScreenCase{"PortraitFace", kPortraitH, kPortraitW, kFace, kPortraitAcross},
                                           ScreenCase{"PortraitCustomPicture", kPortraitH, kPortraitW, kCustom,
                                                      kPortraitW - kCustom - kMaxStep},
                                           ScreenCase{"FourByThreeLogo", 14400, 19200, kLogo, 19200 - kLogo - kMaxStep},
                                           ScreenCase{"FiveByFourLogo", 15360, 19200, kLogo, 19200 - kLogo - kMaxStep}),
                         [](const auto& info) { return std::string(info.param.name); });

// The open upper end keeps every step shorter than the longest allowed, which the bounds of the
// long run rely on. The last two checks make sure that the draws spread over nearly the entire
// range.
TEST(UniformRandom, DrawsStayInTheHalfOpenUnitRange) {
  UniformRandom random(0.5f);
  float low = 1, high = 0;
  for (int i = 0; i < 1000000; ++i) {
    const float r = random.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

// Equal seeds must give equal draws, and a quarter of a second's difference must already change
// the first one.
TEST(UniformRandom, SeedFromTheTimeOfDayDecidesTheSequence) {
  UniformRandom a(3600.25f), b(3600.25f), c(3600.5f);
  const float first = a.next();
  EXPECT_EQ(first, b.next());
  EXPECT_NE(first, c.next());
}

}  // namespace
}  // namespace vorl

namespace vorl {
namespace {

struct StepsDueCase {
  const char* name;
  // Both elapsedMs and made count from the start of the movement, not from the last batch; due is
  // what remains to be made now.
  long long elapsedMs, made, due;
};

void PrintTo(const StepsDueCase& c, std::ostream* os) { *os << c.name; }

class MotionStepsDueTest : public ::testing::TestWithParam<StepsDueCase> {};

TEST_P(MotionStepsDueTest, CountsTheStepsFallenDueSinceTheLastBatch) {
  EXPECT_EQ(motionStepsDue(GetParam().elapsedMs, GetParam().made), GetParam().due);
}

// One step falls due per full 10 milliseconds: 2349 gives 234, less the 100 made leaves 134. The 9
// milliseconds left over are not lost, as the next call counts from the start again. With 50
// elapsed and 100 made, the difference 5 - 100 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Batches, MotionStepsDueTest,
                         ::testing::Values(StepsDueCase{"NothingBeforeTheFirstInterval", 9, 0, 0},
                                           StepsDueCase{"OneAtTheFirstInterval", 10, 0, 1},
                                           StepsDueCase{"ASecondsWorthAtOnce", 1000, 0, 100},
                                           StepsDueCase{"OnlyThoseNotMadeYet", 1005, 100, 0},
                                           StepsDueCase{"TheRestAfterALateBatch", 2349, 100, 134},
                                           StepsDueCase{"NeverNegative", 50, 100, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
