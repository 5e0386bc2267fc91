// What each display draws: its layers in order, at the screen's ratio, and how a tick changes it.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "core/clock_face_design.h"
#include "core/display_table.h"
#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"

namespace vorl {
namespace {

// Picks the commands of one type out of the mixed list and copies them in drawing order, so an
// index such as lines[2] means the third line drawn. The copies outlive the list, which lets
// callers pass a temporary.
template <typename Command>
std::vector<Command> commandsOf(const DrawList& list) {
  std::vector<Command> found;
  for (const DrawCommand& c : list)
    if (const auto* command = std::get_if<Command>(&c)) found.push_back(*command);
  return found;
}

// Draws into a fresh list each time. The display is taken as const, so drawing twice at different
// ratios shows the same state twice.
DrawList drawn(const Display& display, double ratio = 1) {
  DrawList list;
  display.draw(list, ratio);
  return list;
}

TEST(AnalogClock, ShowsItsHandsFromItsFirstFrameThenRedrawsTheDialOnANewSecond) {
  AnalogClock clock;
  EXPECT_TRUE(commandsOf<DrawLine>(drawn(clock)).empty()) << "before it begins";
  clock.begin({10, 8, 0, 0});
  EXPECT_EQ(commandsOf<DrawLine>(drawn(clock)).size(), 3u) << "begun in second 0, with its hands";
  EXPECT_EQ(clock.tick({10, 8, 0, 900}), std::nullopt) << "the same second again";
  const std::optional<PixelRect> changed = clock.tick({10, 8, 30, 0});
  ASSERT_TRUE(changed);
  EXPECT_EQ(*changed, twipsToPixels(kDialTwips));
  const DrawList list = drawn(clock);
  const auto lines = commandsOf<DrawLine>(list);
  ASSERT_EQ(lines.size(), 3u);
  // Minute 2 pixels dark grey, hour 2 pixels black, second 1 pixel light red, from the dial's centre.
  EXPECT_EQ(lines[0].colour, paletteColour(kDarkGrey));
  EXPECT_EQ(lines[1].colour, paletteColour(kBlack));
  EXPECT_EQ(lines[2].colour, paletteColour(kLightRed));
  EXPECT_EQ(lines[0].width, 2);
  EXPECT_EQ(lines[2].width, 1);
  const PixelRect dial = twipsToPixels(kDialTwips);
  EXPECT_DOUBLE_EQ(lines[0].from.x, dial.left + dial.width / 2.0);
  EXPECT_DOUBLE_EQ(lines[0].from.y, dial.top + dial.height / 2.0);
  // 30 seconds: the second hand straight down, 1.75 of the 1.5 units to the edge: past the dial.
  EXPECT_NEAR(lines[2].to.y, dial.top + dial.height / 2.0 + 1.75 * dial.height / 3.0, 1e-4);
  const auto clips = commandsOf<ClipTo>(list);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].area, (RectF{39, 32, 97, 93}));
  EXPECT_EQ(clips[1].area, std::nullopt);
}

TEST(AnalogClock, LayersCirclesPanelsDialHandsThenTheFourPanelsAboveTheDial) {
  AnalogClock clock;
  // Second 1 differs from the start value 0, so this tick brings out the hands; without it the
  // string below would hold no lines.
  clock.tick({3, 0, 1, 0});
  const DrawList list = drawn(clock);
  // Each command becomes one letter, which turns the drawing order into a string: F a filled area,
  // R a ring, P a picture, L a line, C a change of clipping. The three hands must sit between two
  // C's, with the last four pictures after the second so that they cover the dial unclipped.
  std::string layers;
  for (const DrawCommand& c : list)
    layers += std::holds_alternative<FillArea>(c)      ? 'F'
              : std::holds_alternative<DrawRing>(c)    ? 'R'
              : std::holds_alternative<DrawPicture>(c) ? 'P'
              : std::holds_alternative<DrawLine>(c)    ? 'L'
                                                       : 'C';
  EXPECT_EQ(layers, "FRRRRPPPPPPPPFCLLLCPPPP");
}

TEST(AnalogClock, RingsKeepTheirWidthsAndDoubleAtRatioTwo) {
  AnalogClock clock;
  const auto rings = commandsOf<DrawRing>(drawn(clock));
  ASSERT_EQ(rings.size(), 4u);
  // Outer dark grey 157 pixels across (2355 twips), white 153, dark grey 145, the light grey disc 139.
  EXPECT_DOUBLE_EQ(rings[0].bounds.width + 1, 157);
  EXPECT_DOUBLE_EQ(rings[1].bounds.width + 1, 153);
  EXPECT_DOUBLE_EQ(rings[2].bounds.width + 1, 145);
  EXPECT_DOUBLE_EQ(rings[3].bounds.width + 1, 139);
  EXPECT_EQ(rings[1].fill, paletteColour(kWhite));
  const auto doubled = commandsOf<DrawRing>(drawn(clock, 2));
  EXPECT_DOUBLE_EQ(doubled[0].bounds.width, 2 * rings[0].bounds.width);
  EXPECT_DOUBLE_EQ(doubled[0].outlineWidth, 2);
}

TEST(LipsClock, HandsTurnAboutTheSurfacesCentreOverTheLips) {
  LipsClock lips;
  lips.begin({3, 15, 1, 0});
  const DrawList list = drawn(lips, 2);
  const auto pictures = commandsOf<DrawPicture>(list);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].picture, Picture::Lips);
  EXPECT_EQ(pictures[0].target, (RectF{0, 0, 640, 400}));
  EXPECT_FALSE(pictures[0].smooth) << "a whole ratio keeps the pixels sharp";
  const auto lines = commandsOf<DrawLine>(list);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_DOUBLE_EQ(lines[0].from.x, 337);  // the centre of 337 x 201 at ratio 2
  EXPECT_DOUBLE_EQ(lines[0].from.y, 201);
  EXPECT_DOUBLE_EQ(lines[0].width, 10);
  // Minute 15: 1.25 of 2 units right of the centre, five sixteenths of the surface's width.
  EXPECT_NEAR(lines[0].to.x, 337 + 674 * 5.0 / 16, 1e-3);
}

TEST(Logo, IsBlackUntilItsFirstTickThenShowsTheFramesForwardsAndBackwards) {
  Logo logo;
  EXPECT_TRUE(commandsOf<DrawPicture>(drawn(logo)).empty());
  EXPECT_EQ(logo.repeatKey(), std::nullopt);
  std::vector<Picture> shown;
  for (int i = 0; i < 9; ++i) {
    // The same time is passed on every tick and the frame still changes, so the number of ticks
    // drives the sequence, not the clock.
    logo.tick({});
    // With at(0), a drawing without a picture throws and fails the test instead of reading past
    // the end of an empty vector.
    shown.push_back(commandsOf<DrawPicture>(drawn(logo)).at(0).picture);
  }
  EXPECT_EQ(shown, (std::vector<Picture>{logoFrame(0), logoFrame(1), logoFrame(2), logoFrame(3), logoFrame(4),
                                         logoFrame(3), logoFrame(2), logoFrame(1), logoFrame(0)}));
}

TEST(CustomPicture, ShowsWhatThePictureHoldsOfTheBoxAtItsNaturalSizeScaledSmoothlyAtFractionalRatios) {
  CustomPicture box;
  const auto pictures = commandsOf<DrawPicture>(drawn(box, 1.5));
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].picture, Picture::Custom);
  EXPECT_EQ(pictures[0].source, (RectF{0, 0, 378, 215})) << "a smaller picture fills only its part";
  EXPECT_EQ(pictures[0].target, (RectF{0, 0, 567, 322.5}));
  EXPECT_TRUE(pictures[0].smooth);
  const auto fills = commandsOf<FillArea>(drawn(box, 1.5));
  EXPECT_EQ(fills.at(0).area, (RectF{0, 0, 567, 323})) << "378 x 215 rounded outwards";
}

// The table's order is the mode codes' ("1", "2", ...), which the setup dialog's options and its
// first option follow; each display's place in it is the small number a front end may use.
TEST(DisplayTable, ListsTheDisplaysByModeCodeEachAtItsPlace) {
  const std::span<const DisplayKind> all = displays();
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i]->name);
    EXPECT_EQ(all[i]->modeCode, std::to_string(i + 1));
    EXPECT_EQ(displayForModeCode(all[i]->modeCode), all[i]);
    EXPECT_EQ(displayIndex(all[i]), i);
    EXPECT_EQ(displayAt(i), all[i]);
  }
  EXPECT_EQ(displayAt(all.size()), nullptr);
  EXPECT_EQ(displayForModeCode(" 1"), nullptr);
  EXPECT_EQ(displayForModeCode("01"), nullptr);
  EXPECT_EQ(displayForModeCode(""), nullptr);
}

// Two displays at one focus place would leave the key's owner to the order they were shown in.
TEST(DisplayTable, GivesEachDisplayAFocusPlaceOfItsOwn) {
  std::set<int> places;
  for (const DisplayKind kind : displays()) EXPECT_TRUE(places.insert(kind->focusPlace).second) << kind->name;
}

TEST(FocusedDisplay, IsTheShownDisplayFirstInTheFocusOrder) {
  const DisplayKind analog = &kAnalogClockRow, lips = &kLipsClockRow, logo = &kLogoRow, custom = &kCustomPictureRow;
  using Shown = std::vector<DisplayKind>;
  EXPECT_EQ(focusedDisplay(Shown{}), nullptr);
  EXPECT_EQ(focusedDisplay(Shown{logo}), logo);
  EXPECT_EQ(focusedDisplay(Shown{custom, analog}), analog);
  EXPECT_EQ(focusedDisplay(Shown{analog, lips}), lips);
  EXPECT_EQ(focusedDisplay(Shown{logo, custom}), custom);
}

}  // namespace
}  // namespace vorl
