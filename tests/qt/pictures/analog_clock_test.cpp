// The analog clock face as drawn: reference pictures, hand colours, rings and the panels' stacking.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <numbers>

#include "core/clock_face_design.h"
#include "core/displays/analog_clock.h"
#include "core/setup_layout.h"
#include "core/twips.h"
#include "tests/qt/pictures/reference_image.h"
#include "tests/qt/pictures/render_checks.h"
#include "tests/qt/pictures/rendered_display.h"

namespace vorl {
namespace {

using testing::ColourNear;
using testing::kExpectBlack;
using testing::kExpectDarkGrey;
using testing::kExpectLightGrey;
using testing::kExpectRed;
using testing::kExpectWhite;
using testing::kRedMargin;
using testing::MatchesReference;
using testing::Redness;

QImage FaceAt(const ClockTime& time, double ratio = 1) {
  AnalogClock clock;
  testing::ShowTime(clock, time);
  return testing::Rendered(clock, &kAnalogClockRow, ratio);
}

QImage FreshFace() { return testing::Rendered(AnalogClock(), &kAnalogClockRow); }

// The setup dialog's preview of the face, 2610 x 2490 twips.
QImage FacePreview() {
  const SetupControl& preview = setupControl(SetupControlKind::Preview, &kAnalogClockRow);
  DrawList list;
  drawSetupPreview(list, preview, 1);
  return testing::RenderedList(list, 174, 166);
}

QRect dialRect() {
  const PixelRect r = twipsToPixels(kDialTwips);
  return {r.left, r.top, r.width, r.height};
}

// The face pixel under a point of the dial's user coordinates (-1.5, -1.5) to (1.5, 1.5).
QPoint DialPoint(double ux, double uy) {
  return testing::UserToPixel(dialRect().topLeft(), dialRect().size(), 1.5, ux, uy);
}

// A point of the second hand at some distance from the centre, in user units.
QPoint OnSecondHand(int second, double distance) {
  const double radians = (second * 6 - 90) * std::numbers::pi / 180;
  return DialPoint(distance * std::cos(radians), distance * std::sin(radians));
}

QRect TwipsBox(double left, double top, double width, double height) {
  return {QPoint(twipsToPixels(left), twipsToPixels(top)), QSize(twipsToPixels(width), twipsToPixels(height))};
}

TEST(ClockFaceRendering, MatchesTheReferencePictures) {
  const QImage face = FaceAt({10, 8, 30});
  EXPECT_EQ(face.size(), QSize(174, 165)) << "2610 x 2475 twips";
  EXPECT_TRUE(MatchesReference(face, "analog_face_10_08_30"));
  EXPECT_TRUE(MatchesReference(face.copy(dialRect()), "analog_dial_10_08_30"));
  EXPECT_TRUE(MatchesReference(FacePreview(), "face_preview"));
}

TEST(ClockFaceRendering, DialLiesAtItsTwipsBox) {
  EXPECT_EQ(dialRect(), QRect(39, 32, 97, 93)) << "585, 480, 1455 x 1395 twips";
}

struct HandPixel {
  const char* name;
  ClockTime time;
  double ux, uy;  // dial user coordinates
  QColor expected;
};

void PrintTo(const HandPixel& c, std::ostream* out) { *out << c.name; }

class HandPixelTest : public ::testing::TestWithParam<HandPixel> {};

TEST_P(HandPixelTest, HandShowsInItsColour) {
  const HandPixel& c = GetParam();
  EXPECT_TRUE(ColourNear(FaceAt(c.time), DialPoint(c.ux, c.uy), c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Hands, HandPixelTest,
                         ::testing::Values(HandPixel{"HourRightAtThree", {3, 0, 0}, 0.6, 0, kExpectBlack},
                                           HandPixel{"HourRightAtFifteen", {15, 0, 0}, 0.6, 0, kExpectBlack},
                                           HandPixel{"HourLeftAtNine", {9, 0, 0}, -0.6, 0, kExpectBlack},
                                           HandPixel{"SecondNearTopAtThree", {3, 0, 0}, 0, -1.45, kExpectRed},
                                           HandPixel{
                                               "SecondOverHourAndMinuteAtMidnight", {0, 0, 0}, 0, -0.5, kExpectRed},
                                           HandPixel{"MinuteLeftAtQuarterToOne", {0, 45, 0}, -0.8, 0, kExpectDarkGrey},
                                           HandPixel{"SecondLeftAtHalfPastSix", {6, 30, 45}, -1.2, 0, kExpectRed},
                                           HandPixel{"NothingBeyondTheHourTip", {3, 0, 0}, 1.1, 0, kExpectLightGrey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalogClock, FreshFaceShowsAnEmptyDial) {
  const QImage face = FreshFace();
  EXPECT_TRUE(ColourNear(face, DialPoint(0, 0), kExpectLightGrey)) << "centre";
  EXPECT_TRUE(ColourNear(face, DialPoint(0, -1.4), kExpectLightGrey)) << "near the top";
}

TEST(AnalogClock, RedrawOfTheDialClearsTheHandsBefore) {
  // The front end keeps what it showed and redraws only the dial's area on a new second.
  AnalogClock clock;
  const QImage face = testing::RedrawnOnTick(clock, &kAnalogClockRow, {3, 0, 0}, {9, 0, 1});
  EXPECT_TRUE(ColourNear(face, DialPoint(0.6, 0), kExpectLightGrey)) << "the 3 o'clock hour hand stays";
  EXPECT_TRUE(ColourNear(face, DialPoint(-0.6, 0), kExpectBlack)) << "the 9 o'clock hour hand is missing";
}

TEST(AnalogClock, AtRatioTwoIsTwiceTheSizeAndDrawnAtThatResolution) {
  const QImage face = FaceAt({10, 8, 30}, 2);
  EXPECT_EQ(face.size(), QSize(348, 330));
  EXPECT_TRUE(MatchesReference(face, "analog_face_10_08_30_x2"));
  // The same pixels as at ratio 1, each a square of four, where nothing slanted passes.
  const QImage single = FaceAt({10, 8, 30});
  for (const QPoint at : {QPoint(5, 81), QPoint(13, 81), QPoint(87, 40), QPoint(60, 140)})
    EXPECT_TRUE(ColourNear(face, at * 2, QColor(single.pixel(at)))) << at.x() << ", " << at.y();
}

TEST(AnalogClock, SecondHandIsCutAtTheDialsEdge) {
  // At second 0 the hand, 1.75 units long, runs into the dial's top edge 1.5 units up.
  const QImage face = FaceAt({0, 0, 0});
  const QRect dial = dialRect();
  const int column = DialPoint(0, 0).x();
  EXPECT_TRUE(ColourNear(face, {column, dial.top()}, kExpectRed)) << "the hand reaches the dial's top row";
  EXPECT_TRUE(ColourNear(face, {column, dial.top() - 1}, kExpectLightGrey)) << "the disc above the dial";
  const QImage quarter = FaceAt({0, 0, 15});
  const int row = DialPoint(0, 0).y();
  EXPECT_TRUE(ColourNear(quarter, {dial.right(), row}, kExpectRed)) << "the hand reaches the dial's right column";
  EXPECT_TRUE(ColourNear(quarter, {dial.right() + 1, row}, kExpectLightGrey)) << "the disc right of the dial";
}

struct RingPixel {
  int x;  // on the face's centre row
  QColor expected;
  const char* what;
};

TEST(ClockFaceRendering, RingsAlongTheCentreRow) {
  // The circles' boxes give, from the outside in, a dark grey ring 2 pixels wide, a white one,
  // a dark grey one and the light grey disc, each edge with a dark one-pixel outline whose exact
  // shade the smoothing decides. The inner circles sit 7.5 twips left of the outer ones, so the
  // white ring is narrower on the left.
  const int centreRow = 81;
  const RingPixel rings[] = {
      {5, kExpectBlack, "background left"}, {11, kExpectDarkGrey, "outer ring"},
      {13, kExpectWhite, "white ring"},     {14, kExpectWhite, "white ring"},
      {16, kExpectDarkGrey, "inner ring"},  {17, kExpectDarkGrey, "inner ring"},
      {19, kExpectLightGrey, "disc"},       {155, kExpectLightGrey, "disc"},
      {157, kExpectDarkGrey, "inner ring"}, {158, kExpectDarkGrey, "inner ring"},
      {161, kExpectWhite, "white ring"},    {163, kExpectWhite, "white ring"},
      {165, kExpectDarkGrey, "outer ring"}, {170, kExpectBlack, "background right"},
  };
  const QImage faces[] = {FreshFace(), FacePreview()};
  for (const QImage& face : faces)
    for (const RingPixel& ring : rings) EXPECT_TRUE(ColourNear(face, {ring.x, centreRow}, ring.expected)) << ring.what;
}

struct Stacking {
  const char* panel;
  QRect box;  // the panel's box in face pixels
  ClockTime time;
  bool coversHand;
};

void PrintTo(const Stacking& c, std::ostream* out) { *out << "panel " << c.panel; }

class StackingTest : public ::testing::TestWithParam<Stacking> {};

TEST_P(StackingTest, OnlyPanelsAboveTheDialHideTheSecondHand) {
  const Stacking& c = GetParam();
  const QImage face = FaceAt(c.time);
  const QRect overDial = c.box.intersected(dialRect());
  ASSERT_FALSE(overDial.isEmpty()) << c.panel << " does not meet the dial";
  const int redness = Redness(face, overDial);
  if (c.coversHand) {
    // Only the panel's greys and black show where it lies over the dial.
    EXPECT_LE(redness, testing::kColourTolerance) << "the second hand shows through panel \"" << c.panel << "\"";
    const QPoint free = OnSecondHand(c.time.second, 1.2);
    EXPECT_GE(Redness(face, QRect(free - QPoint(1, 1), QSize(3, 3))), kRedMargin)
        << "the second hand is missing next to panel \"" << c.panel << "\"";
  } else {
    EXPECT_GE(redness, kRedMargin) << "panel \"" << c.panel << "\" lies over the dial and hides the hand";
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, StackingTest,
                         ::testing::Values(Stacking{"10", TwipsBox(420, 690, 255, 240), {0, 0, 50}, true},
                                           Stacking{"11", TwipsBox(750, 345, 180, 240), {0, 0, 54}, true},
                                           Stacking{"1", TwipsBox(1725, 375, 135, 240), {0, 0, 6}, true},
                                           Stacking{"2", TwipsBox(1995, 675, 195, 240), {0, 0, 10}, false}),
                         [](const auto& info) { return "Panel" + std::string(info.param.panel); });

TEST(ClockFaceRendering, PreviewHasNoDial) {
  // Where the dial would lie the preview shows the disc, and nothing of the hands.
  const QImage preview = FacePreview();
  EXPECT_TRUE(ColourNear(preview, DialPoint(0, 0), kExpectLightGrey));
  EXPECT_TRUE(ColourNear(preview, {87, 164}, kExpectBlack)) << "the extra bottom row is background";
}

}  // namespace
}  // namespace vorl
