// The displays rendered by the Windows renderer into memory: the same pictures as on Linux, antialiased.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "core/failure.h"
#include "core/setup_layout.h"
#include "tests/support/bmp_writer.h"
#include "core/draw_list_renderer.h"
#include "win32/picture_loading.h"
#include "core/picture_store.h"
#include "win32/program_pictures.h"

namespace vorl {
namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;  // what a drawing leaves out shows

// The store is made at the first call and shared by all later ones, so it is handed out const; a
// test that needs a custom picture makes a store of its own.
const PictureStore& programPictures() {
  static const PictureStore store{readProgramPicture};
  return store;
}

PixelImage blankImage(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kMagenta)};
}

// A view into the image's own memory: the image must stay alive, and its pixel vector unresized,
// while the view is in use.
Pixels pixelsOf(PixelImage& image) { return {image.pixels.data(), image.width, image.height}; }

// The area is the whole image, so any magenta left afterwards is a pixel the list itself did not
// cover.
PixelImage rendered(const DrawList& list, PixelSize size, const PictureStore& pictures = programPictures()) {
  PixelImage image = blankImage(size.width, size.height);
  renderDrawList(pixelsOf(image), list, {0, 0, size.width, size.height}, pictures);
  return image;
}

// Goes through the same rounding as a rectangle on the screen: 165 rows at ratio 1.5 are 247.5 and
// become 248.
PixelSize deviceSize(DisplayKind kind, double ratio) {
  const PixelSize logical = displaySize(kind);
  const PixelRect device = toDevicePixels({0, 0, logical.width, logical.height}, ratio);
  return {device.width, device.height};
}

// A clock showing the time: a tick in another second first, since a clock draws only on a new second.
std::unique_ptr<Display> clockAt(DisplayKind kind, const ClockTime& time) {
  // The first tick must differ from the wanted second, or the second tick might draw nothing. The
  // remainder keeps it a valid time: for second 59 the first tick is at second 0.
  std::unique_ptr<Display> clock = kind->make();
  clock->tick({time.hour, time.minute, static_cast<std::int16_t>((time.second + 1) % 60), 0});
  clock->tick({time.hour, time.minute, time.second, 0});
  return clock;
}

// The ratio goes into the drawing itself, so the list is already in device pixels and is rendered
// without further scaling. The image must therefore have the size for the same ratio.
PixelImage renderedDisplay(const Display& display, DisplayKind kind, double ratio) {
  DrawList list;
  display.draw(list, ratio);
  return rendered(list, deviceSize(kind, ratio));
}

// The largest difference of the three channels, not their sum: 0xFF0000 against 0xF01000 differs
// by 15, 16 and 0, which gives 16.
int channelDifference(std::uint32_t a, std::uint32_t b) {
  const Rgb x = rgbOf(a), y = rgbOf(b);
  return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

// The Linux build's renderings of the same drawings, as its rendering tests keep them. Smoothed
// edges differ a little between the two renderers: the Linux one covers a one-pixel outline
// through a pixel's centre by three quarters, this one wholly, so such a pixel may differ by a
// quarter of the step between its two colours. At most this share of the pixels differs more.
constexpr int kChannelTolerance = 64;
constexpr double kMaxDifferingShare = 0.005;

::testing::AssertionResult matchesLinux(const PixelImage& image, const std::string& name) {
  // decodePicture keeps only the part that fits the given size, so the limit has to exceed every
  // reference picture; a cut reference would fail the size check below.
  const PixelImage reference = decodePicture(std::string(VORL_REFERENCE_DIR) + "/" + name + ".png", {4096, 4096});
  if (reference.width != image.width || reference.height != image.height)
    return ::testing::AssertionFailure() << name << ": " << image.width << " x " << image.height << ", on Linux "
                                         << reference.width << " x " << reference.height;
  long differing = 0;
  // The comparison adds 1 for a pixel beyond the tolerance and 0 otherwise. A difference of
  // exactly 64 still passes.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    differing += channelDifference(image.pixels[i], reference.pixels[i]) > kChannelTolerance;
  const double share = static_cast<double>(differing) / static_cast<double>(image.pixels.size());
  // For the face at ratio 1, 174 x 165 = 28710 pixels, the share allows 143 differing pixels.
  if (share <= kMaxDifferingShare) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ from the Linux rendering";
}

TEST(DisplayRendering, MatchesTheLinuxRenderingsAtRatiosOneAndTwo) {
  // One clock serves both ratios, since drawing leaves it unchanged and takes the ratio as an
  // argument.
  const auto face = clockAt(&kAnalogClockRow, {10, 8, 30});
  const auto lips = clockAt(&kLipsClockRow, {10, 8, 30});
  EXPECT_TRUE(matchesLinux(renderedDisplay(*face, &kAnalogClockRow, 1), "analog_face_10_08_30"));
  EXPECT_TRUE(matchesLinux(renderedDisplay(*face, &kAnalogClockRow, 2), "analog_face_10_08_30_x2"));
  EXPECT_TRUE(matchesLinux(renderedDisplay(*lips, &kLipsClockRow, 1), "lips_10_08_30"));
  EXPECT_TRUE(matchesLinux(renderedDisplay(*lips, &kLipsClockRow, 2), "lips_10_08_30_x2"));
  DrawList preview;
  drawSetupPreview(preview, setupControl(SetupControlKind::Preview, &kAnalogClockRow), 1);
  // The preview is 166 rows high, one more than the face as a display of its own.
  EXPECT_TRUE(matchesLinux(rendered(preview, {174, 166}), "face_preview"));
}

// The name becomes the end of the test's name, so it must be unique in its suite and hold only
// letters and digits.
struct SizeCase {
  const char* name;
  DisplayKind kind;
  double ratio;
  PixelSize size;
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class DisplaySizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DisplaySizeTest, IsItsBoxAtTheRatioAndDrawsEveryPixel) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(deviceSize(c.kind, c.ratio), c.size);
  // The display is fresh from make() and has had no tick, so its very first drawing must already
  // fill the box.
  const PixelImage image = renderedDisplay(*c.kind->make(), c.kind, c.ratio);
  // The count must be exactly zero: one untouched pixel, such as a last row lost to rounding at
  // ratio 1.5, fails the test.
  EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), kMagenta), 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplaySizeTest,
                         ::testing::Values(SizeCase{"FaceAtOne", &kAnalogClockRow, 1, {174, 165}},
                                           SizeCase{"FaceAtTwo", &kAnalogClockRow, 2, {348, 330}},
                                           SizeCase{"FaceAtOneAndAHalf", &kAnalogClockRow, 1.5, {261, 248}},
                                           SizeCase{"LipsAtOne", &kLipsClockRow, 1, {337, 201}},
                                           SizeCase{"LipsAtTwo", &kLipsClockRow, 2, {674, 402}},
                                           SizeCase{"LogoAtTwo", &kLogoRow, 2, {702, 388}},
                                           SizeCase{"CustomPictureAtTwo", &kCustomPictureRow, 2, {756, 430}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HandCase {
  const char* name;
  DisplayKind kind;
  ClockTime time;  // hands far apart, clear of the panels
  double ratio;
};

void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

// Holds one clock drawn twice in the same state and at the same ratio: once as a list, to learn
// where the hands lie, and once as pixels. The ends of the lines can therefore be used directly as
// positions in the image.
class HandRenderingTest : public ::testing::TestWithParam<HandCase> {
 protected:
  void SetUp() override {
    const HandCase& c = GetParam();
    clock_ = clockAt(c.kind, c.time);
    clock_->draw(list_, c.ratio);
    image_ = renderedDisplay(*clock_, c.kind, c.ratio);
    for (const DrawCommand& command : list_)
      if (const auto* line = std::get_if<DrawLine>(&command)) hands_.push_back(*line);
    // Lines are taken to be hands, so a clock that draws any other line fails here. A fatal
    // failure in SetUp keeps the test body from running.
    ASSERT_EQ(hands_.size(), 3u) << "minute, hour and second hand";
  }

  // Dropping the fraction gives the pixel that contains the point: 12.9 lies in pixel 12.
  std::uint32_t at(PointF p) const { return image_.at(static_cast<int>(p.x), static_cast<int>(p.y)); }

  std::unique_ptr<Display> clock_;
  DrawList list_;
  PixelImage image_;
  std::vector<DrawLine> hands_;
};

// A share of 0 is the start and 1 the end: from (10, 20) to (30, 40), a share of 0.55 gives (21,
// 31).
PointF along(const DrawLine& hand, double share) {
  return {hand.from.x + (hand.to.x - hand.from.x) * share, hand.from.y + (hand.to.y - hand.from.y) * share};
}

TEST_P(HandRenderingTest, EachHandShowsItsColourAlongItsMiddle) {
  for (const DrawLine& hand : hands_) {
    // Of the pixels around a point halfway along, the one the hand covers most.
    const PointF middle = along(hand, 0.55);
    // Starts at the largest possible difference, so the best of the nine pixels around the point
    // replaces it. Taking the best one allows for a middle line that runs between two pixels.
    int closest = 255;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        closest = std::min(closest, channelDifference(at({middle.x + dx, middle.y + dy}), pixelOf(hand.colour)));
    // A hand one device pixel wide may cross no pixel wholly; it still covers one at least half.
    EXPECT_LE(closest, hand.width >= 2 ? 12 : 128) << "hand " << int(hand.colour.r) << "," << int(hand.colour.g) << ","
                                                   << int(hand.colour.b) << " at " << middle.x << ", " << middle.y;
  }
}

TEST_P(HandRenderingTest, SlantedEdgesAreSmoothed) {
  // The pixels the hands changed: where a hand covers a pixel in part, the pixel mixes the
  // hand's colour with what lies under it and is neither. Drawn without smoothing, every
  // changed pixel would be a hand's colour.
  const PixelImage bare = renderedDisplay(*GetParam().kind->make(), GetParam().kind, GetParam().ratio);
  // A pixel counts as changed when it differs from a clock that has had no tick, and as mixed when
  // it also equals none of the hands' colours.
  int changed = 0, mixed = 0;
  for (std::size_t i = 0; i < image_.pixels.size(); ++i) {
    if (image_.pixels[i] == bare.pixels[i]) continue;
    ++changed;
    // All hands are compared, not just the nearest, so a pixel where one hand wholly covers
    // another is not taken for a mixed one.
    const bool handColour = std::any_of(hands_.begin(), hands_.end(),
                                        [&](const DrawLine& hand) { return image_.pixels[i] == pixelOf(hand.colour); });
    mixed += !handColour;
  }
  // Without this floor the next check would pass on an image where nothing was drawn, as 0 >= 0 /
  // 4.
  EXPECT_GT(changed, 100);
  EXPECT_GE(mixed, changed / 4) << "of " << changed << " changed pixels";
}

INSTANTIATE_TEST_SUITE_P(Clocks, HandRenderingTest,
                         ::testing::Values(HandCase{"FaceAtOne", &kAnalogClockRow, {14, 27, 2}, 1},
                                           HandCase{"FaceAtTwo", &kAnalogClockRow, {14, 27, 2}, 2},
                                           HandCase{"LipsAtOne", &kLipsClockRow, {3, 40, 20}, 1},
                                           HandCase{"LipsAtTwo", &kLipsClockRow, {9, 5, 50}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RingRendering, TheRingsMeetWithoutBlackBetweenThemAtEveryScale) {
  // Along the face's centre row, as on Linux: the outer dark grey ring, the white one, the inner
  // dark grey one and the light grey disc, a dark outline at each edge.
  struct Ring {
    // In logical pixels; the loop below scales it.
    int x;
    Rgb colour;
  };
  const Rgb darkGrey{128, 128, 128}, white{255, 255, 255}, lightGrey{192, 192, 192}, black{0, 0, 0};
  const Ring rings[] = {{5, black},     {11, darkGrey},  {13, white},      {14, white},     {16, darkGrey},
                        {17, darkGrey}, {19, lightGrey}, {155, lightGrey}, {157, darkGrey}, {158, darkGrey},
                        {161, white},   {163, white},    {165, darkGrey},  {170, black}};
  const auto face = kAnalogClockRow.make();
  for (const double ratio : {1.0, 2.0}) {
    const PixelImage image = renderedDisplay(*face, &kAnalogClockRow, ratio);
    // The row scales with the ratio: 81 at ratio 1, 162 at ratio 2.
    const int row = static_cast<int>(81 * ratio);
    for (const Ring& ring : rings)
      for (int i = 0; i < static_cast<int>(ratio); ++i)
        EXPECT_LE(channelDifference(image.at(static_cast<int>(ring.x * ratio) + i, row), pixelOf(ring.colour)), 12)
            << "x " << ring.x << " at ratio " << ratio;
  }
}

// A picture of four colours in a square, for the scaling.
PictureStore checkerPictures() {
  PictureStore store{readProgramPicture};
  // Rows from the top: red and green, then blue and white. setCustom changes the store, which is
  // why the shared one cannot be used here.
  store.setCustom({2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}});
  return store;
}

DrawList checkerDrawing(double ratio, bool smooth) {
  // The source is the whole 2 x 2 picture and the target is in device pixels, 4 x 4 at ratio 2 and
  // 5 x 5 at ratio 2.5.
  return {DrawPicture{Picture::Custom, {0, 0, 2, 2}, {0, 0, 2 * ratio, 2 * ratio}, smooth}};
}

TEST(PictureRendering, WholeRatiosMakeSharpSquares) {
  const PictureStore pictures = checkerPictures();
  const PixelImage image = rendered(checkerDrawing(2, false), {4, 4}, pictures);
  // Compared for equality, so even slight blending at the border between two squares fails.
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00,  //
                                                      0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00,  //
                                                      0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF,  //
                                                      0x0000FF, 0x0000FF, 0xFFFFFF, 0xFFFFFF}));
}

TEST(PictureRendering, FractionalRatiosBlendNeighbours) {
  const PictureStore pictures = checkerPictures();
  const PixelImage image = rendered(checkerDrawing(2.5, true), {5, 5}, pictures);
  EXPECT_EQ(image.at(0, 0), 0xFF0000u) << "each corner keeps its colour";
  EXPECT_EQ(image.at(4, 4), 0xFFFFFFu);
  // The centre of column 2 is at 2.5, exactly where red ends and green begins, so an even blend
  // gives about 128 of each. Picking the nearest pixel would leave one of them at 0.
  const Rgb middle = rgbOf(image.at(2, 0));
  EXPECT_GT(middle.r, 64);
  EXPECT_GT(middle.g, 64) << "between red and green";
  EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), kMagenta), 0);
}

TEST(DrawingArea, NothingOutsideTheAreaOrTheClipChanges) {
  PixelImage image = blankImage(10, 10);
  // The second fill may only touch the clip, columns 0 and 1, while the area is columns 2 to 7.
  // They share no pixel, so the second colour must appear nowhere in the area.
  const DrawList list{FillArea{{0, 0, 10, 10}, {1, 2, 3}}, ClipTo{RectF{0, 0, 2, 2}},
                      FillArea{{0, 0, 10, 10}, {4, 5, 6}}};
  renderDrawList(pixelsOf(image), list, {2, 0, 6, 10}, programPictures());
  EXPECT_EQ(image.at(1, 5), kMagenta) << "left of the area";
  EXPECT_EQ(image.at(8, 5), kMagenta) << "right of the area";
  EXPECT_EQ(image.at(2, 5), pixelOf({1, 2, 3})) << "outside the clip";
  EXPECT_EQ(image.at(5, 5), pixelOf({1, 2, 3}));
  // This pixel would take the second colour if the clip were counted from the area's corner
  // instead of the image's.
  EXPECT_EQ(image.at(2, 1), pixelOf({1, 2, 3})) << "the clip lies outside the area there";
}

TEST(ProgramPictures, EachIsTheResourceNamedAfterItsAsset) {
  for (const PictureAsset& asset : kPictureAssets) {
    const PixelImage& picture = programPictures().picture(asset.picture);
    EXPECT_EQ(picture.width, asset.size.width) << asset.file;
    EXPECT_EQ(picture.height, asset.size.height) << asset.file;
  }
}

class PictureLoadingTest : public ::testing::Test {
 protected:
  // Runs after failed tests too, so no file is left behind for the next one.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const testing::BmpBytes& bytes) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path path = folder_ / name;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }

  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "vorl-picture-loading";
};

TEST_F(PictureLoadingTest, KeepsTheFilesPixelsOfTheVisiblePartOnly) {
  const auto value = [](int x, int row) { return testing::gradient(x, row); };
  // Wider and higher than the 4 x 3 asked for below: columns 4 and 5 and the bottom row, row 0 in
  // the file, must be dropped.
  const std::string path = write("gradient.bmp", testing::bmp(6, 4, 24, testing::packRows(6, 4, 24, value)));
  const PixelImage picture = decodePicture(path, {4, 3});
  ASSERT_EQ(picture.width, 4);
  ASSERT_EQ(picture.height, 3);
  // Rows are stored from the bottom: the top row is the file's last.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.at(x, y), value(x, 3 - y)) << x << ", " << y;
}

TEST_F(PictureLoadingTest, AFileThatIsNoPictureOrNoFileFailsNamingIt) {
  const std::string text = write("words.bmp", {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
  // Three ways to fail: a file without a picture in it, a folder, and a path where nothing exists.
  // The write above also creates the folder.
  for (const std::string& path : {text, folder_.string(), (folder_ / "missing.bmp").string()}) {
    try {
      decodePicture(path, {10, 10});
      // Does not end the test, so the remaining paths are still tried.
      ADD_FAILURE() << path << " loaded";
    } catch (const Failure& failure) {
      EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    }
  }
}

}  // namespace
}  // namespace vorl
