// The lips clock as drawn: the picture's place, the hands' centre and colours, a reference picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <optional>

#include "core/displays/lips_clock.h"
#include "core/setup_layout.h"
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
using testing::MatchesReference;

// 5055 x 3015 twips.
const QSize kSurfaceSize(337, 201);

QImage LipsAt(const ClockTime& time, double ratio = 1) {
  LipsClock clock;
  testing::ShowTime(clock, time);
  return testing::Rendered(clock, &kLipsClockRow, ratio);
}

QImage FreshLips() { return testing::Rendered(LipsClock(), &kLipsClockRow); }

QPoint SurfacePoint(double ux, double uy) { return testing::UserToPixel({0, 0}, kSurfaceSize, 2, ux, uy); }

bool IsColour(QRgb c, QColor expected) {
  return std::abs(qRed(c) - expected.red()) <= testing::kColourTolerance &&
         std::abs(qGreen(c) - expected.green()) <= testing::kColourTolerance &&
         std::abs(qBlue(c) - expected.blue()) <= testing::kColourTolerance;
}

// The first pixel of the colour met walking from `from` in steps of `step`, or none.
std::optional<QPoint> FirstOfColour(const QImage& image, QPoint from, QPoint step, QColor color) {
  for (QPoint at = from; image.rect().contains(at); at += step)
    if (IsColour(image.pixel(at), color)) return at;
  return std::nullopt;
}

TEST(LipsClock, PictureSitsUnstretchedAtTheTopLeftOnBlack) {
  const QImage lips = QImage(QStringLiteral(":/lips.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(lips.size(), QSize(320, 200));
  const QImage picture = FreshLips();
  ASSERT_EQ(picture.size(), kSurfaceSize);
  EXPECT_EQ(picture.copy(0, 0, 320, 200), lips);
  EXPECT_TRUE(ColourNear(picture, {336, 100}, kExpectBlack)) << "right of the picture";
  EXPECT_TRUE(ColourNear(picture, {160, 200}, kExpectBlack)) << "below the picture";
}

TEST(LipsClock, HandsTurnAboutTheSurfacesCentreNotThePictures) {
  // The hour hand's outer ends at 3 and 9 o'clock lie equally far either side of the centre, and
  // at 12 and 6 o'clock above and below it. The surface's centre is (168.5, 100.5); the picture's
  // would be (160, 100).
  const int row = SurfacePoint(0, 0).y();
  const auto right = FirstOfColour(LipsAt({3, 0, 0}), {kSurfaceSize.width() - 1, row}, {-1, 0}, kExpectDarkGrey);
  const auto left = FirstOfColour(LipsAt({9, 0, 0}), {0, row}, {1, 0}, kExpectDarkGrey);
  ASSERT_TRUE(right && left) << "no dark grey hour hand on row " << row;
  EXPECT_NEAR((right->x() + left->x() + 1) / 2.0, 168.5, 1.0);
  // At 12 the hour hand lies under the minute and second hands but for its edge column.
  const int column = SurfacePoint(0, 0).x() - 2;
  const auto top = FirstOfColour(LipsAt({0, 0, 30}), {column, 0}, {0, 1}, kExpectDarkGrey);
  const auto bottom = FirstOfColour(LipsAt({6, 0, 0}), {column, kSurfaceSize.height() - 1}, {0, -1}, kExpectDarkGrey);
  ASSERT_TRUE(top && bottom) << "no dark grey hour hand in column " << column;
  EXPECT_NEAR((top->y() + bottom->y() + 1) / 2.0, 100.5, 1.0);
}

struct LipsHandPixel {
  const char* name;
  ClockTime time;
  double ux, uy;
  QColor expected;
};

void PrintTo(const LipsHandPixel& c, std::ostream* out) { *out << c.name; }

class LipsHandPixelTest : public ::testing::TestWithParam<LipsHandPixel> {};

TEST_P(LipsHandPixelTest, HandShowsInTheStylesColour) {
  const LipsHandPixel& c = GetParam();
  EXPECT_TRUE(ColourNear(LipsAt(c.time), SurfacePoint(c.ux, c.uy), c.expected)) << c.name;
}

// The minute hand is 5 pixels wide and the second hand over it 2, so the minute hand shows 2
// pixels beside the second hand's line.
INSTANTIATE_TEST_SUITE_P(
    Hands, LipsHandPixelTest,
    ::testing::Values(LipsHandPixel{"HourRightAtThree", {3, 0, 0}, 0.6, 0, kExpectDarkGrey},
                      LipsHandPixel{"MinuteBesideTheSecondHandAtThree", {3, 0, 0}, -0.025, -1.0, kExpectLightGrey},
                      LipsHandPixel{"SecondOnTopAtThree", {3, 0, 0}, 0, -1.0, kExpectRed},
                      LipsHandPixel{"SecondAloneAtThree", {3, 0, 0}, 0, -1.5, kExpectRed},
                      LipsHandPixel{"NothingAboveTheSecondTip", {3, 0, 0}, 0, -1.85, kExpectBlack},
                      LipsHandPixel{"MinuteRightAtQuarterPast", {0, 15, 0}, 1.2, 0, kExpectLightGrey},
                      LipsHandPixel{"SecondLeftAtFortyFive", {6, 30, 45}, -1.7, 0, kExpectRed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LipsClock, RedrawClearsBackToTheLips) {
  const QImage before = FreshLips();
  LipsClock clock;
  const QImage picture = testing::RedrawnOnTick(clock, &kLipsClockRow, {3, 0, 0}, {9, 0, 1});
  const QPoint oldHour = SurfacePoint(0.6, 0);
  EXPECT_EQ(picture.pixel(oldHour), before.pixel(oldHour)) << "the 3 o'clock hour hand stays";
}

TEST(LipsClockRendering, MatchesTheReferencePictures) {
  EXPECT_TRUE(MatchesReference(LipsAt({10, 8, 30}), "lips_10_08_30"));
  // At twice the resolution, which the Windows renderer is compared with too.
  EXPECT_TRUE(MatchesReference(LipsAt({10, 8, 30}, 2), "lips_10_08_30_x2"));
}

TEST(LipsPreview, ShowsThePictureOnItsNarrowerSurface) {
  DrawList list;
  drawSetupPreview(list, setupControl(SetupControlKind::Preview, &kLipsClockRow), 1);
  const QImage preview = testing::RenderedList(list, 312, 201);  // 4680 x 3015 twips
  EXPECT_EQ(preview, FreshLips().copy(0, 0, 312, 201));
}

}  // namespace
}  // namespace vorl
