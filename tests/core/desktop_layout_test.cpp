/*
 * Gives desktopLayout a list of screens and the index of the primary one, and compares the
 * complete layout it returns. The expected layout holds the rectangle enclosing the non-empty
 * screens in desktop coordinates, then the primary and those screens measured from that
 * rectangle's top left corner.
 */
#include "core/desktop_layout.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

struct LayoutCase {
  const char* name;
  std::vector<PixelRect> screens;
  // An index into screens that may lie past the end: 5 with two screens selects the first.
  std::size_t primary;
  std::optional<DesktopLayout> expected;
};

class DesktopLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(DesktopLayoutTest, CoversEveryScreenAndDriftsOnThePrimary) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(desktopLayout(c.screens, c.primary), c.expected);
}

// Rectangles read left, top, width, height. With a screen at (-200, -600), the enclosing width is
// 200 + 1024 = 1224 and the height 600 + 768 = 1368, and the primary at the origin moves to (200,
// 600). An empty screen must not stretch the enclosing rectangle towards its own position, and a
// width of 0 is enough to make it empty, even with a height of 5.
INSTANTIATE_TEST_SUITE_P(
    Screens, DesktopLayoutTest,
    testing::Values(
        LayoutCase{"OneScreen",
                   {{0, 0, 1280, 800}},
                   0,
                   DesktopLayout{{0, 0, 1280, 800}, {0, 0, 1280, 800}, {{0, 0, 1280, 800}}}},
        LayoutCase{"TwoSideBySidePrimaryLeft",
                   {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}},
                   0,
                   DesktopLayout{{0, 0, 3200, 1080}, {0, 0, 1280, 800}, {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}}}},
        LayoutCase{
            "PrimaryOnTheRight",
            {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}},
            1,
            DesktopLayout{{0, 0, 3200, 1080}, {1280, 0, 1920, 1080}, {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}}}},
        LayoutCase{
            "StackedWithANegativeOrigin",
            {{0, 0, 1024, 768}, {-200, -600, 800, 600}},
            0,
            DesktopLayout{{-200, -600, 1224, 1368}, {200, 600, 1024, 768}, {{200, 600, 1024, 768}, {0, 0, 800, 600}}}},
        LayoutCase{"PrimaryOutOfRangeFallsBackToTheFirst",
                   {{0, 0, 640, 480}, {640, 0, 640, 480}},
                   5,
                   DesktopLayout{{0, 0, 1280, 480}, {0, 0, 640, 480}, {{0, 0, 640, 480}, {640, 0, 640, 480}}}},
        LayoutCase{"EmptyPrimaryIsPassedOver",
                   {{0, 0, 0, 0}, {100, 50, 640, 480}},
                   0,
                   DesktopLayout{{100, 50, 640, 480}, {0, 0, 640, 480}, {{0, 0, 640, 480}}}},
        LayoutCase{"NoScreen", {}, 0, std::nullopt},
        LayoutCase{"OnlyEmptyScreens", {{0, 0, 0, 0}, {10, 10, 0, 5}}, 0, std::nullopt}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
