// The lips clock as the core renders it: the picture's place and scaling, the hands' centre and colours, reference
// pictures, the preview.
#include <gtest/gtest.h>

#include <optional>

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
using testing::MatchesReference;

// 5055 x 3015 twips.
constexpr PixelSize kSurfaceSize{337, 201};

PixelImage LipsAt(const ClockTime& time, double ratio = 1) { return testing::RenderedAt(testing::kLips, time, ratio); }

PixelImage FreshLips(double ratio = 1) { return testing::RenderedFresh(testing::kLips, ratio); }

PixelPoint SurfacePoint(double ux, double uy, int ratio = 1) {
  return testing::UserToPixel({0, 0}, {kSurfaceSize.width * ratio, kSurfaceSize.height * ratio}, 2, ux, uy);
}

// The first pixel of the colour met walking from `from` in steps of `step`, or none.
std::optional<PixelPoint> FirstOfColour(const PixelImage& image, PixelPoint from, PixelPoint step, Rgb colour) {
  for (PixelPoint at = from; testing::Contains(image, at); at = {at.x + step.x, at.y + step.y})
    if (testing::IsNear(rgbOf(image.at(at.x, at.y)), colour)) return at;
  return std::nullopt;
}

// At ratio 2 the picture is checked below and the hands in the table of hand pixels.
TEST(LipsClockRendering, MatchesTheReferencePicture) {
  EXPECT_TRUE(MatchesReference(LipsAt({10, 8, 30}), "lips_10_08_30"));
}

TEST(LipsClockRendering, ThePictureSitsUnstretchedAtTheTopLeftOnBlackAndAsSharpSquaresAtRatioTwo) {
  const PixelImage& lips = testing::ProgramPictures().picture(Picture::Lips);
  ASSERT_EQ(lips.width, 320);
  ASSERT_EQ(lips.height, 200);
  for (const int ratio : {1, 2}) {
    const PixelImage picture = FreshLips(ratio);
    ASSERT_EQ(picture.width, kSurfaceSize.width * ratio);
    ASSERT_EQ(picture.height, kSurfaceSize.height * ratio);
    int differing = 0;
    for (int y = 0; y < lips.height * ratio; ++y)
      for (int x = 0; x < lips.width * ratio; ++x) differing += picture.at(x, y) != lips.at(x / ratio, y / ratio);
    EXPECT_EQ(differing, 0) << "pixels of the picture at ratio " << ratio;
    EXPECT_TRUE(ColourNear(picture, {336 * ratio, 100 * ratio}, kExpectBlack)) << "right of the picture";
    EXPECT_TRUE(ColourNear(picture, {160 * ratio, 200 * ratio}, kExpectBlack)) << "below the picture";
  }
}

TEST(LipsClockRendering, HandsTurnAboutTheSurfacesCentreNotThePictures) {
  // The hour hand's outer ends at 3 and 9 o'clock lie equally far either side of the centre, and
  // at 12 and 6 o'clock above and below it. The surface's centre is (168.5, 100.5); the picture's
  // would be (160, 100).
  const int row = SurfacePoint(0, 0).y;
  const auto right = FirstOfColour(LipsAt({3, 0, 0}), {kSurfaceSize.width - 1, row}, {-1, 0}, kExpectDarkGrey);
  const auto left = FirstOfColour(LipsAt({9, 0, 0}), {0, row}, {1, 0}, kExpectDarkGrey);
  ASSERT_TRUE(right && left) << "no dark grey hour hand on row " << row;
  EXPECT_NEAR((right->x + left->x + 1) / 2.0, 168.5, 1.0);
  // At 12 the hour hand lies under the minute and second hands but for its edge column.
  const int column = SurfacePoint(0, 0).x - 2;
  const auto top = FirstOfColour(LipsAt({0, 0, 30}), {column, 0}, {0, 1}, kExpectDarkGrey);
  const auto bottom = FirstOfColour(LipsAt({6, 0, 0}), {column, kSurfaceSize.height - 1}, {0, -1}, kExpectDarkGrey);
  ASSERT_TRUE(top && bottom) << "no dark grey hour hand in column " << column;
  EXPECT_NEAR((top->y + bottom->y + 1) / 2.0, 100.5, 1.0);
}

struct LipsHandPixel {
  const char* name;
  ClockTime time;
  double ux, uy;
  Rgb expected;
  int ratio = 1;
};

void PrintTo(const LipsHandPixel& c, std::ostream* out) { *out << c.name; }

class LipsHandPixelTest : public ::testing::TestWithParam<LipsHandPixel> {};

TEST_P(LipsHandPixelTest, HandShowsInTheStylesColour) {
  const LipsHandPixel& c = GetParam();
  EXPECT_TRUE(ColourNear(LipsAt(c.time, c.ratio), SurfacePoint(c.ux, c.uy, c.ratio), c.expected)) << c.name;
}

// The minute hand is 5 pixels wide and the second hand over it 2, so the minute hand shows 2
// pixels beside the second hand's line; at ratio 2 each is twice as wide and long.
INSTANTIATE_TEST_SUITE_P(
    Hands, LipsHandPixelTest,
    ::testing::Values(LipsHandPixel{"HourRightAtThree", {3, 0, 0}, 0.6, 0, kExpectDarkGrey},
                      LipsHandPixel{"MinuteBesideTheSecondHandAtThree", {3, 0, 0}, -0.025, -1.0, kExpectLightGrey},
                      LipsHandPixel{"SecondOnTopAtThree", {3, 0, 0}, 0, -1.0, kExpectRed},
                      LipsHandPixel{"SecondAloneAtThree", {3, 0, 0}, 0, -1.5, kExpectRed},
                      LipsHandPixel{"NothingAboveTheSecondTip", {3, 0, 0}, 0, -1.85, kExpectBlack},
                      LipsHandPixel{"MinuteRightAtQuarterPast", {0, 15, 0}, 1.2, 0, kExpectLightGrey},
                      LipsHandPixel{"SecondLeftAtFortyFive", {6, 30, 45}, -1.7, 0, kExpectRed},
                      LipsHandPixel{"HourRightAtThreeAtTwo", {3, 0, 0}, 0.6, 0, kExpectDarkGrey, 2},
                      LipsHandPixel{
                          "MinuteBesideTheSecondHandAtThreeAtTwo", {3, 0, 0}, -0.025, -1.0, kExpectLightGrey, 2},
                      LipsHandPixel{"SecondAloneAtThreeAtTwo", {3, 0, 0}, 0, -1.5, kExpectRed, 2},
                      LipsHandPixel{"NothingAboveTheSecondTipAtTwo", {3, 0, 0}, 0, -1.85, kExpectBlack, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LipsClockRendering, ThePreviewShowsThePictureOnItsNarrowerSurface) {
  const PixelImage preview =
      testing::RenderedList(testing::PreviewDrawing(testing::kLips), {312, 201});  // 4680 x 3015 twips
  EXPECT_TRUE(testing::SamePixels(preview, testing::Cut(FreshLips(), {0, 0, 312, 201})));
}

}  // namespace
}  // namespace vorl
