// Every display as the core renders it: its size at each ratio with every pixel drawn, smoothed hands, a redraw on a
// new second, the user's picture up to its edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/clock_face_design.h"
#include "tests/core/reference_picture.h"
#include "tests/core/rendered_display.h"

namespace vorl {
namespace {

using testing::kMagenta;

struct SizeCase {
  const char* name;
  DisplayKind kind;
  double ratio;
  PixelSize size;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class DisplaySizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DisplaySizeTest, IsItsBoxAtTheRatioAndDrawsEveryPixel) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(testing::DeviceSize(c.kind, c.ratio), c.size);
  const PixelImage image = testing::RenderedFresh(c.kind, c.ratio);
  EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), kMagenta), 0) << "pixels left undrawn";
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplaySizeTest,
                         ::testing::Values(SizeCase{"FaceAtOne", testing::kFace, 1, {174, 165}},
                                           SizeCase{"FaceAtTwo", testing::kFace, 2, {348, 330}},
                                           SizeCase{"FaceAtOneAndAHalf", testing::kFace, 1.5, {261, 248}},
                                           SizeCase{"LipsAtOne", testing::kLips, 1, {337, 201}},
                                           SizeCase{"LipsAtTwo", testing::kLips, 2, {674, 402}},
                                           SizeCase{"LogoAtTwo", testing::kLogo, 2, {702, 388}},
                                           SizeCase{"CustomPictureAtTwo", testing::kCustomPicture, 2, {756, 430}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
  const char* name;
  DisplayKind kind;
  double ratio;
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class ClockRenderingTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockRenderingTest, SlantedEdgesOfTheHandsAreSmoothed) {
  // The pixels the hands changed: where a hand covers a pixel in part, the pixel mixes the
  // hand's colour with what lies under it and is neither. Drawn without smoothing, every
  // changed pixel would be a hand's colour.
  const ClockCase& c = GetParam();
  const auto clock = testing::ClockAt(c.kind, {14, 27, 2});  // hands far apart, slanted, clear of the panels
  DrawList list;
  clock->draw(list, c.ratio);
  std::vector<std::uint32_t> handColours;
  for (const DrawCommand& command : list)
    if (const auto* line = std::get_if<DrawLine>(&command)) handColours.push_back(pixelOf(line->colour));
  ASSERT_EQ(handColours.size(), 3u) << "minute, hour and second hand";
  const PixelImage image = testing::RenderedList(list, testing::DeviceSize(c.kind, c.ratio));
  const PixelImage bare = testing::RenderedFresh(c.kind, c.ratio);
  long changed = 0, mixed = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    if (image.pixels[i] == bare.pixels[i]) continue;
    ++changed;
    mixed += std::find(handColours.begin(), handColours.end(), image.pixels[i]) == handColours.end();
  }
  ASSERT_GT(changed, 100) << "the hands changed hardly anything";
  EXPECT_GE(mixed, changed / 4) << "of " << changed << " changed pixels";
}

TEST_P(ClockRenderingTest, ARedrawOfTheChangedAreaOnANewSecondGivesTheWholeDrawingsPixels) {
  // As the session does: what the clock showed stays, and only the area its tick names is
  // rendered again over it. Every hand jumps from 3:00:00 to 9:00:01; at 1.5 the area's
  // device pixels are rounded outwards and meet smoothed edges.
  const ClockCase& c = GetParam();
  const PixelImage redrawn = testing::RedrawnOnTick(c.kind, {3, 0, 0}, {9, 0, 1}, c.ratio);
  EXPECT_TRUE(testing::SamePixels(redrawn, testing::RenderedAt(c.kind, {9, 0, 1}, c.ratio)));
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockRenderingTest,
    ::testing::Values(ClockCase{"FaceAtOne", testing::kFace, 1}, ClockCase{"FaceAtOneAndAHalf", testing::kFace, 1.5},
                      ClockCase{"FaceAtTwo", testing::kFace, 2}, ClockCase{"LipsAtOne", testing::kLips, 1},
                      ClockCase{"LipsAtOneAndAHalf", testing::kLips, 1.5}, ClockCase{"LipsAtTwo", testing::kLips, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockFaceRedraw, ANewSecondRedrawsTheDialOnlyIntoTheReferencePicture) {
  const PixelRect dial = twipsToPixels(kDialTwips);
  for (const auto& [ratio, reference] : {std::pair{1.0, "analog_face_10_08_30"}, {2.0, "analog_face_10_08_30_x2"}}) {
    PixelRect changed;
    const PixelImage face = testing::RedrawnOnTick(testing::kFace, {10, 8, 29}, {10, 8, 30}, ratio, &changed);
    EXPECT_TRUE(testing::MatchesReference(face, reference));
    const PixelRect device = toDevicePixels(dial, ratio);
    EXPECT_TRUE(changed.left >= device.left && changed.top >= device.top &&
                changed.left + changed.width <= device.left + device.width &&
                changed.top + changed.height <= device.top + device.height)
        << "the face's rings and panels are drawn again at ratio " << ratio;
  }
}

TEST(CustomPictureRendering, ThePictureReachesItsEdgesInItsOwnColourAndBlackLiesBeyond) {
  // A picture smaller than the box, of one colour: at any ratio the pixels whose centres lie on
  // it are that colour exactly, since smoothing samples nothing beyond its edges, and the rest
  // of the box is black.
  PictureStore pictures{testing::ReadAssetPicture};
  const std::uint32_t orange = pixelOf({255, 128, 0}), black = pixelOf({0, 0, 0});
  pictures.setCustom({40, 30, std::vector<std::uint32_t>(40 * 30, orange)});
  const auto box = testing::MakeDisplay(testing::kCustomPicture);
  for (const double ratio : {1.0, 1.5, 2.0}) {
    DrawList list;
    box->draw(list, ratio);
    const PixelImage image = testing::RenderedList(list, testing::DeviceSize(testing::kCustomPicture, ratio), pictures);
    const int right = static_cast<int>(40 * ratio), bottom = static_cast<int>(30 * ratio);
    long wrong = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) wrong += image.at(x, y) != (x < right && y < bottom ? orange : black);
    EXPECT_EQ(wrong, 0) << "pixels at ratio " << ratio;
  }
}

}  // namespace
}  // namespace vorl
