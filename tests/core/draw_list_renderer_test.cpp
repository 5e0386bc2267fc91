// The core's renderer on small drawings: pictures scaled sharp or smooth, and nothing drawn outside the area or the
// clip.
#include "core/draw_list_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/picture_store.h"
#include "tests/core/rendered_display.h"

namespace vorl {
namespace {

using testing::kMagenta;

const std::uint32_t kRed = pixelOf({255, 0, 0}), kGreen = pixelOf({0, 255, 0}), kBlue = pixelOf({0, 0, 255}),
                    kWhite = pixelOf({255, 255, 255});

// A picture of four colours in a square, for the scaling.
PictureStore CheckerPictures() {
  PictureStore store{testing::ReadAssetPicture};
  // Pixels run row by row from the top, so red and green lie over blue and white.
  store.setCustom({2, 2, {kRed, kGreen, kBlue, kWhite}});
  return store;
}

// The target is in device pixels, so the size given to RenderedList must match it: ratio 2.5 makes
// a 5 x 5 target.
DrawList CheckerDrawing(double ratio, bool smooth) {
  return {DrawPicture{Picture::Custom, {0, 0, 2, 2}, {0, 0, 2 * ratio, 2 * ratio}, smooth}};
}

TEST(PictureRendering, WholeRatiosMakeSharpSquares) {
  const PictureStore pictures = CheckerPictures();
  const PixelImage image = testing::RenderedList(CheckerDrawing(2, false), {4, 4}, pictures);
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kRed, kGreen, kGreen,    //
                                                      kRed, kRed, kGreen, kGreen,    //
                                                      kBlue, kBlue, kWhite, kWhite,  //
                                                      kBlue, kBlue, kWhite, kWhite}));
}

TEST(PictureRendering, FractionalRatiosBlendNeighbours) {
  const PictureStore pictures = CheckerPictures();
  const PixelImage image = testing::RenderedList(CheckerDrawing(2.5, true), {5, 5}, pictures);
  EXPECT_EQ(image.at(0, 0), kRed) << "each corner keeps its colour";
  EXPECT_EQ(image.at(4, 4), kWhite);
  // The centre of column 2 is 2.5, and 2.5 / 2.5 = 1 falls on the border between the red and green
  // source pixels, so both weigh about the same. The bound of 64 leaves room for rounding around
  // an even mix of about 127.
  const Rgb middle = rgbOf(image.at(2, 0));
  EXPECT_GT(middle.r, 64);
  EXPECT_GT(middle.g, 64) << "between red and green";
  EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), kMagenta), 0);
}

TEST(DrawingArea, NothingOutsideTheAreaOrTheClipChanges) {
  PixelImage image = testing::Magenta(10, 10);
  const DrawList list{FillArea{{0, 0, 10, 10}, {1, 2, 3}}, ClipTo{RectF{0, 0, 2, 2}},
                      FillArea{{0, 0, 10, 10}, {4, 5, 6}}};
  // The area spans columns 2 to 7, while the clip holds only columns 0 and 1. They share no pixel,
  // so the second fill must leave no trace, and the first, drawn before the clip, shows throughout
  // the area.
  renderDrawList(image.view(), list, {2, 0, 6, 10}, testing::ProgramPictures());
  EXPECT_EQ(image.at(1, 5), kMagenta) << "left of the area";
  EXPECT_EQ(image.at(8, 5), kMagenta) << "right of the area";
  EXPECT_EQ(image.at(2, 5), pixelOf({1, 2, 3})) << "outside the clip";
  EXPECT_EQ(image.at(5, 5), pixelOf({1, 2, 3}));
  EXPECT_EQ(image.at(2, 1), pixelOf({1, 2, 3})) << "the clip lies outside the area there";
}

}  // namespace
}  // namespace vorl
