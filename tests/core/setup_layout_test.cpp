// The setup dialog's layout: which control lies in front, the tab order, where the dialog opens.
#include "core/setup_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/displays/analog_clock.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"

namespace vorl {
namespace {

// Finds the control by its address, not by its content, so setupControl must return the very
// object that the list points to. A control that is not in the list gets order.size(), which is
// greater than any real index.
std::size_t indexIn(const std::vector<const SetupControl*>& order, const SetupControl& control) {
  return static_cast<std::size_t>(std::find(order.begin(), order.end(), &control) - order.begin());
}

TEST(SetupSiblingOrder, KeepsThePathBoxInFrontOfItsLabelAndTheFaceInFrontOfTheLips) {
  const auto order = setupSiblingOrder(SetupPlatform::Windows);
  ASSERT_EQ(order.size(), 11u) << "the Windows dialog as designed, without the watcher's row";
  EXPECT_LT(indexIn(order, setupControl(SetupControlKind::PathBox)),
            indexIn(order, setupControl(SetupControlKind::PathLabel)));
  EXPECT_LT(indexIn(order, setupControl(SetupControlKind::Preview, &kAnalogClockRow)),
            indexIn(order, setupControl(SetupControlKind::Preview, &kLipsClockRow)));
}

TEST(SetupSiblingOrder, KeepsTheTabOrderAmongTheControlsThatTakeTheFocus) {
  for (const SetupPlatform platform : {SetupPlatform::Linux, SetupPlatform::Windows}) {
    std::vector<const SetupControl*> focusable;
    for (const SetupControl* control : setupSiblingOrder(platform))
      if (control->tab) focusable.push_back(control);
    EXPECT_EQ(focusable, setupTabOrder(platform));
  }
}

// The displays' options and previews come from their rows: a stacking or tab place taken twice
// would leave the order to chance, a name taken twice would leave a front end two controls for it.
TEST(SetupControls, EachHasANameAStackingPlaceAndATabPlaceOfItsOwn) {
  std::set<std::string> names;
  std::set<int> stacks, tabs;
  for (const SetupControl& control : setupControls()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    EXPECT_TRUE(stacks.insert(control.stack).second) << control.name;
    if (control.tab) {
      EXPECT_TRUE(tabs.insert(*control.tab).second) << control.name;
    }
  }
}

std::vector<std::string> tabCaptions(SetupPlatform platform) {
  std::vector<std::string> captions;
  for (const SetupControl* control : setupTabOrder(platform)) captions.push_back(setupCaption(*control));
  return captions;
}

TEST(SetupTabOrder, StartsAtExitThenTheOptionsThePathAndBrowse) {
  EXPECT_EQ(tabCaptions(SetupPlatform::Windows), (std::vector<std::string>{"Exit", "Analog Clock", "Lips Clock",
                                                                          "Vantrel Logo", "", "Custom BMP Logo",
                                                                          "...   "}));
}

TEST(SetupTabOrder, OnLinuxTheWatchersRowComesLast) {
  EXPECT_EQ(tabCaptions(SetupPlatform::Linux),
            (std::vector<std::string>{"Exit", "Analog Clock", "Lips Clock", "Vantrel Logo", "", "Custom BMP Logo",
                                      "...   ", "Start after", ""}));
}

bool overlap(const TwipsRect& a, const TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// The watcher's row lies under the path's, whole inside the designed client area, and covers
// nothing of the design.
TEST(SetupWatchRow, LiesUnderThePathRowInsideTheClientAreaOverNothing) {
  const TwipsRect path = setupControl(SetupControlKind::PathBox).box;
  const TwipsRect browse = setupControl(SetupControlKind::BrowseButton).box;
  for (const SetupControl& control : setupControls()) {
    if (!isLinuxOnly(control.kind)) continue;
    SCOPED_TRACE(control.name);
    EXPECT_GE(control.box.top, std::max(path.top + path.height, browse.top + browse.height));
    EXPECT_GE(control.box.left, 0);
    EXPECT_LE(control.box.left + control.box.width, kSetupWidthTwips);
    EXPECT_LE(control.box.top + control.box.height, kSetupHeightTwips);
    for (const SetupControl& other : setupControls())
      if (&other != &control) {
        EXPECT_FALSE(overlap(control.box, other.box)) << other.name;
      }
  }
}

struct PlaceCase {
  const char* name;
  PixelRect screen, work;
  PixelSize outer;
  PixelPoint expected;
};

class SetupDialogPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SetupDialogPlaceTest, CentresOnTheScreenAndStaysInTheWorkArea) {
  EXPECT_EQ(setupDialogPlace(GetParam().screen, GetParam().work, GetParam().outer), GetParam().expected);
}

// The place is centred on the whole screen, then moved into the work area. "Centred" gives (800 -
// 530) / 2 = 135 down, where the work area's own middle would give 115. Halves round up: (1281 -
// 400) / 2 = 440.5 becomes 441. The second screen adds its left edge: 1280 + 760 = 2040. A dialog
// too large for the work area keeps its top left corner in view: (800 - 1016) / 2 = -108 becomes
// 0, and under a panel on top 5 becomes 30.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupDialogPlaceTest,
    ::testing::Values(PlaceCase{"Centred", {0, 0, 1280, 800}, {0, 0, 1280, 760}, {400, 530}, {440, 135}},
                      PlaceCase{"HalvesRoundedAsTwips", {0, 0, 1281, 801}, {0, 0, 1281, 801}, {400, 530}, {441, 136}},
                      PlaceCase{
                          "OnASecondScreen", {1280, 0, 1920, 1080}, {1280, 0, 1920, 1040}, {400, 530}, {2040, 275}},
                      // 1016 high at 192 dots per inch on a 1280 x 800 screen with a 40-pixel panel below.
                      PlaceCase{"TallerThanTheWorkArea", {0, 0, 1280, 800}, {0, 0, 1280, 760}, {788, 1016}, {246, 0}},
                      PlaceCase{"PanelOnTop", {0, 0, 1280, 800}, {0, 30, 1280, 770}, {400, 790}, {440, 30}},
                      PlaceCase{"WiderThanTheWorkArea", {0, 0, 800, 1280}, {0, 0, 800, 1240}, {900, 600}, {0, 340}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScaleCase {
  const char* name;
  double ratio;
  PixelSize work, frame;
  double expected;
};

class SetupDialogScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SetupDialogScaleTest, IsTheLargestScaleDownToOneAtWhichTheDialogFitsTheWorkArea) {
  const ScaleCase& c = GetParam();
  const double scale = setupDialogScale(c.ratio, c.work, c.frame);
  EXPECT_DOUBLE_EQ(scale, c.expected);
  const PixelSize client = setupClientSize(scale);
  if (scale > 1) {
    EXPECT_LE(client.height + c.frame.height, c.work.height);
    EXPECT_LE(client.width + c.frame.width, c.work.width);
  }
}

// Frames as the system gives them for a resizable window with a title: 16 x 39 pixels at 96 dots
// per inch, 22 x 53 at 144 and 30 x 69 at 192. The client area is 386 x 505 at 1, 483 x 631 at
// 1.25, 579 x 758 at 1.5, 676 x 884 at 1.75 and 772 x 1010 at 2.
INSTANTIATE_TEST_SUITE_P(Table, SetupDialogScaleTest,
                         ::testing::Values(ScaleCase{"FullHdAt96", 1, {1920, 1040}, {16, 39}, 1},
                                           ScaleCase{"FullHdAt192", 2, {1920, 2160 - 96}, {30, 69}, 2},
                                           ScaleCase{"FullHdAt192WithItsTaskBar", 2, {1920, 1080 - 96}, {30, 69}, 1.75},
                                           ScaleCase{"LaptopAt192", 2, {1280, 800}, {30, 69}, 1.25},
                                           ScaleCase{"LaptopAt192WithItsTaskBar", 2, {1280, 800 - 96}, {30, 69}, 1.25},
                                           ScaleCase{"LaptopAt192ATaskBarTooMany", 2, {1280, 699}, {30, 69}, 1},
                                           ScaleCase{"LaptopAt144WithATaskBar", 1.5, {1366, 768 - 48}, {22, 53}, 1.25},
                                           ScaleCase{"LaptopAt144Exactly", 1.5, {1366, 758 + 53}, {22, 53}, 1.5},
                                           ScaleCase{"NarrowPortrait", 2, {710, 1920}, {30, 69}, 1.75},
                                           ScaleCase{"TooSmallEvenAtOne", 2, {1024, 500}, {30, 69}, 1},
                                           ScaleCase{"AnOddRatioThatFits", 1.4, {1920, 1040}, {20, 48}, 1.4},
                                           ScaleCase{"AnOddRatioThatDoesNot", 1.4, {1920, 700}, {20, 48}, 1.25},
                                           ScaleCase{"BelowOne", 0.75, {800, 300}, {12, 29}, 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever controls the design holds, each lies inside the client area that the scale is chosen
// for, but for the previews' designed overhangs (the face's left edge, the lips' top and right).
TEST(SetupClientSize, HoldsEveryControlButThePreviewsOverhangs) {
  const PixelSize client = setupClientSize(1);
  EXPECT_EQ(client, (PixelSize{386, 505}));
  for (const SetupControl& control : setupControls()) {
    if (control.kind == SetupControlKind::Preview) continue;
    const PixelRect box = twipsToPixels(control.box);
    EXPECT_GE(box.left, 0) << control.name;
    EXPECT_GE(box.top, 0) << control.name;
    EXPECT_LE(box.left + box.width, client.width) << control.name;
    EXPECT_LE(box.top + box.height, client.height) << control.name;
  }
}

TEST(SetupPreview, TheFaceWithoutDialAndTheLipsAndLogoOnBlack) {
  DrawList face, lips, logo;
  drawSetupPreview(face, setupControl(SetupControlKind::Preview, &kAnalogClockRow), 1);
  drawSetupPreview(lips, setupControl(SetupControlKind::Preview, &kLipsClockRow), 1);
  drawSetupPreview(logo, setupControl(SetupControlKind::Preview, &kLogoRow), 1);
  EXPECT_EQ(face.size(), 1u + 4 + 12) << "black, four circles, twelve panels, no dial";
  ASSERT_EQ(lips.size(), 2u);
  EXPECT_EQ(std::get<FillArea>(lips[0]).area, (RectF{0, 0, 312, 201}));
  EXPECT_EQ(std::get<DrawPicture>(lips[1]).picture, Picture::Lips);
  EXPECT_EQ(std::get<DrawPicture>(logo[1]).picture, Picture::LogoFrame0);
}

// The control fonts' pixel heights, the same for both front ends: the design's two sizes at 96
// dots per inch, and scaled with the screen, a half pixel rounding up.
TEST(SetupFontPixels, AreThePointsAtTheScreensDotsPerInch) {
  // A point is 1/72 inch, so 8.25 points are 8.25 * 96 / 72 = 11 pixels; at scale 1.5 that is
  // 16.5, which rounds to 17.
  EXPECT_EQ(setupFontPixels(8.25, 1), 11);
  EXPECT_EQ(setupFontPixels(9, 1), 12);
  EXPECT_EQ(setupFontPixels(8.25, 1.5), 17);
  EXPECT_EQ(setupFontPixels(9, 2), 24);
}

}  // namespace
}  // namespace vorl
