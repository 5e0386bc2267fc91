// The analog clock face as the core renders it: reference pictures, hand colours, rings, the numeral panels' pixels
// and stacking, the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/clock_face_design.h"
#include "tests/core/pixel_probes.h"
#include "tests/core/reference_picture.h"
#include "tests/core/rendered_display.h"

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

PixelImage FaceAt(const ClockTime& time, double ratio = 1) { return testing::RenderedAt(testing::kFace, time, ratio); }

PixelImage FreshFace(double ratio = 1) { return testing::RenderedFresh(testing::kFace, ratio); }

// The setup dialog's preview of the face, 2610 x 2490 twips.
PixelImage FacePreview() { return testing::RenderedList(testing::PreviewDrawing(testing::kFace), {174, 166}); }

// 585, 480, 1455 x 1395 twips.
constexpr PixelRect kDial{39, 32, 97, 93};

// The face pixel under a point of the dial's user coordinates (-1.5, -1.5) to (1.5, 1.5).
PixelPoint DialPoint(double ux, double uy) {
  return testing::UserToPixel({kDial.left, kDial.top}, {kDial.width, kDial.height}, 1.5, ux, uy);
}

// A point of the second hand at some distance from the centre, in user units.
PixelPoint OnSecondHand(int second, double distance) {
  const double radians = (second * 6 - 90) * std::numbers::pi / 180;
  return DialPoint(distance * std::cos(radians), distance * std::sin(radians));
}

PixelRect PanelBox(const char* caption) {
  for (const NumeralPanel& panel : kNumeralPanels)
    if (std::string(panel.caption) == caption)
      return twipsToPixels(TwipsRect{panel.left, panel.top, panel.width, panel.height});
  ADD_FAILURE() << "no panel " << caption;
  return {};
}

PixelRect Intersected(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width), bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

TEST(ClockFaceRendering, MatchesTheReferencePicturesAtRatiosOneAndTwo) {
  const PixelImage face = FaceAt({10, 8, 30});
  EXPECT_EQ(face.width, 174) << "2610 twips";
  EXPECT_EQ(face.height, 165) << "2475 twips";
  EXPECT_TRUE(MatchesReference(face, "analog_face_10_08_30"));
  const PixelImage twice = FaceAt({10, 8, 30}, 2);
  EXPECT_EQ(twice.width, 348);
  EXPECT_EQ(twice.height, 330);
  EXPECT_TRUE(MatchesReference(twice, "analog_face_10_08_30_x2"));
  EXPECT_TRUE(MatchesReference(FacePreview(), "face_preview"));
}

struct HandPixel {
  const char* name;
  ClockTime time;
  double ux, uy;  // dial user coordinates
  Rgb expected;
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

TEST(ClockFaceRendering, AFreshFaceShowsAnEmptyDial) {
  const PixelImage face = FreshFace();
  EXPECT_TRUE(ColourNear(face, DialPoint(0, 0), kExpectLightGrey)) << "centre";
  EXPECT_TRUE(ColourNear(face, DialPoint(0, -1.4), kExpectLightGrey)) << "near the top";
}

TEST(ClockFaceRendering, TheSecondHandIsCutAtTheDialsEdge) {
  // At second 0 the hand, 1.75 units long, runs into the dial's top edge 1.5 units up.
  const PixelImage face = FaceAt({0, 0, 0});
  const int column = DialPoint(0, 0).x;
  EXPECT_TRUE(ColourNear(face, {column, kDial.top}, kExpectRed)) << "the hand reaches the dial's top row";
  EXPECT_TRUE(ColourNear(face, {column, kDial.top - 1}, kExpectLightGrey)) << "the disc above the dial";
  const PixelImage quarter = FaceAt({0, 0, 15});
  const int row = DialPoint(0, 0).y;
  const int right = kDial.left + kDial.width - 1;
  EXPECT_TRUE(ColourNear(quarter, {right, row}, kExpectRed)) << "the hand reaches the dial's right column";
  EXPECT_TRUE(ColourNear(quarter, {right + 1, row}, kExpectLightGrey)) << "the disc right of the dial";
}

struct RingPixel {
  int x;  // on the face's centre row, in logical pixels
  Rgb expected;
  const char* what;
};

TEST(ClockFaceRendering, TheRingsLieAlongTheCentreRowInTheirWidthsAndColours) {
  // The circles' boxes give, from the outside in, a dark grey ring 2 pixels wide, a white one,
  // a dark grey one and the light grey disc, each edge with a dark one-pixel outline whose exact
  // shade the smoothing decides. The inner circles sit 7.5 twips left of the outer ones, so the
  // white ring is narrower on the left. At ratio 2 each logical pixel is two device pixels of
  // its colour: the rings meet without black between them.
  const RingPixel rings[] = {
      {5, kExpectBlack, "background left"}, {11, kExpectDarkGrey, "outer ring"},
      {13, kExpectWhite, "white ring"},     {14, kExpectWhite, "white ring"},
      {16, kExpectDarkGrey, "inner ring"},  {17, kExpectDarkGrey, "inner ring"},
      {19, kExpectLightGrey, "disc"},       {155, kExpectLightGrey, "disc"},
      {157, kExpectDarkGrey, "inner ring"}, {158, kExpectDarkGrey, "inner ring"},
      {161, kExpectWhite, "white ring"},    {163, kExpectWhite, "white ring"},
      {165, kExpectDarkGrey, "outer ring"}, {170, kExpectBlack, "background right"},
  };
  const struct {
    const char* name;
    PixelImage picture;
    int ratio;
  } faces[] = {{"face", FreshFace(), 1}, {"face at ratio 2", FreshFace(2), 2}, {"preview", FacePreview(), 1}};
  for (const auto& face : faces)
    for (const RingPixel& ring : rings)
      for (int i = 0; i < face.ratio; ++i)
        EXPECT_TRUE(ColourNear(face.picture, {ring.x * face.ratio + i, 81 * face.ratio}, ring.expected))
            << ring.what << " of the " << face.name;
}

TEST(ClockFaceRendering, PanelsShowTheirPartOfTheNumeralsPictureAsSharpSquaresAtWholeRatios) {
  // The panels above the dial lie over everything: at ratio 1 each is its part of the picture,
  // at ratio 2 each of those pixels a square of four.
  const PixelImage& numerals = testing::ProgramPictures().picture(Picture::NumeralPanels);
  for (const int ratio : {1, 2}) {
    const PixelImage face = FaceAt({10, 8, 30}, ratio);
    for (const char* caption : {"10", "11", "1", "4"}) {
      const PixelRect box = PanelBox(caption);
      int differing = 0;
      for (int y = box.top * ratio; y < (box.top + box.height) * ratio; ++y)
        for (int x = box.left * ratio; x < (box.left + box.width) * ratio; ++x)
          differing += face.at(x, y) != numerals.at(x / ratio, y / ratio);
      EXPECT_EQ(differing, 0) << "pixels of panel " << caption << " at ratio " << ratio;
    }
  }
}

TEST(ClockFaceRendering, PanelsAreSmoothedAtFractionalRatios) {
  // At 1.5 the captions' edges blend into colours the picture does not hold; a nearest scaling
  // would show uneven columns of the picture's own colours.
  const PixelImage& numerals = testing::ProgramPictures().picture(Picture::NumeralPanels);
  const std::set<std::uint32_t> own(numerals.pixels.begin(), numerals.pixels.end());
  const PixelImage face = FaceAt({10, 8, 30}, 1.5);
  const PixelRect box = PanelBox("10");
  int blended = 0;
  for (int y = box.top * 3 / 2 + 1; y < (box.top + box.height) * 3 / 2 - 1; ++y)
    for (int x = box.left * 3 / 2 + 1; x < (box.left + box.width) * 3 / 2 - 1; ++x)
      blended += !own.contains(face.at(x, y));
  EXPECT_GT(blended, 0);
}

struct Stacking {
  const char* panel;
  ClockTime time;
  bool coversHand;
};

void PrintTo(const Stacking& c, std::ostream* out) { *out << "panel " << c.panel; }

class StackingTest : public ::testing::TestWithParam<Stacking> {};

TEST_P(StackingTest, OnlyPanelsAboveTheDialHideTheSecondHand) {
  const Stacking& c = GetParam();
  const PixelImage face = FaceAt(c.time);
  const PixelRect overDial = Intersected(PanelBox(c.panel), kDial);
  ASSERT_GT(overDial.width * overDial.height, 0) << c.panel << " does not meet the dial";
  const int redness = Redness(face, overDial);
  if (c.coversHand) {
    // Only the panel's greys and black show where it lies over the dial.
    EXPECT_LE(redness, testing::kColourTolerance) << "the second hand shows through panel \"" << c.panel << "\"";
    const PixelPoint free = OnSecondHand(c.time.second, 1.2);
    EXPECT_GE(Redness(face, {free.x - 1, free.y - 1, 3, 3}), kRedMargin)
        << "the second hand is missing next to panel \"" << c.panel << "\"";
  } else {
    EXPECT_GE(redness, kRedMargin) << "panel \"" << c.panel << "\" lies over the dial and hides the hand";
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, StackingTest,
                         ::testing::Values(Stacking{"10", {0, 0, 50}, true}, Stacking{"11", {0, 0, 54}, true},
                                           Stacking{"1", {0, 0, 6}, true}, Stacking{"2", {0, 0, 10}, false}),
                         [](const auto& info) { return "Panel" + std::string(info.param.panel); });

TEST(ClockFaceRendering, ThePreviewHasNoDial) {
  // Where the dial would lie the preview shows the disc, and nothing of the hands.
  const PixelImage preview = FacePreview();
  EXPECT_TRUE(ColourNear(preview, DialPoint(0, 0), kExpectLightGrey));
  EXPECT_TRUE(ColourNear(preview, {87, 164}, kExpectBlack)) << "the extra bottom row is background";
}

}  // namespace
}  // namespace vorl
