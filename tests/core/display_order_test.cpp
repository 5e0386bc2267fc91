/*
 * Checks which displays are tried, in what order, and what the user is told about them.
 * displaysInOrder turns environment variables into a list of displays, or into nothing when no
 * check should be made. chooseDisplay walks such a list, asks a callback how each display
 * responded and returns the one to use with a message, while unreachableDisplaysMessage words the
 * case where none could be reached. Environment and answers both come from the tables, so the
 * results do not depend on the machine's own displays.
 */
#include "core/display_order.h"

#include <gtest/gtest.h>

#include <map>

namespace vorl {
namespace {

using Variables = std::map<std::string, std::string>;
const DisplayToTry kX1199{WindowSystem::X11, ":1199"};
const DisplayToTry kWayland77{WindowSystem::Wayland, "wayland-77"};

struct OrderCase {
  const char* name;
  // A variable missing here is unset, which is not the same as one set to an empty string.
  Variables set;
  std::optional<std::vector<DisplayToTry>> expected;  // nothing: nothing to check
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DisplayOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DisplayOrderTest, FollowsTheToolkitsChoiceOfPlatform) {
  const Variables& set = GetParam().set;
  // Plays the part of the process environment. The name is copied into a std::string because this
  // map's find takes its key type, not a string_view.
  const auto environment = [&](std::string_view name) -> std::optional<std::string> {
    const auto found = set.find(std::string(name));
    // Unset is reported as no value and not as "", so that displaysInOrder can tell the two apart.
    if (found == set.end()) return std::nullopt;
    return found->second;
  };
  EXPECT_EQ(displaysInOrder(environment), GetParam().expected);
}

// In "wayland-egl;xcb:nograb" the semicolon separates platforms and the part after the colon is an
// option, so the result is Wayland, then X. A single platform that cannot be checked, such as vnc,
// turns the whole answer into nothing, even with xcb beside it. An empty DISPLAY is left out when
// Wayland is available, but an explicit choice of xcb keeps an X entry with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayOrderTest,
    ::testing::Values(
        OrderCase{"DisplayOnly", {{"DISPLAY", ":1199"}}, {{kX1199}}},
        OrderCase{"WaylandBeforeX", {{"DISPLAY", ":1199"}, {"WAYLAND_DISPLAY", "wayland-77"}}, {{kWayland77, kX1199}}},
        OrderCase{"WaylandOnly", {{"WAYLAND_DISPLAY", "wayland-77"}}, {{kWayland77}}},
        // The session type alone makes the toolkit try the Wayland client library's default socket.
        OrderCase{"WaylandSessionType",
                  {{"DISPLAY", ":1199"}, {"XDG_SESSION_TYPE", "wayland"}},
                  {{{WindowSystem::Wayland, "wayland-0"}, kX1199}}},
        OrderCase{"X11SessionType", {{"DISPLAY", ":1199"}, {"XDG_SESSION_TYPE", "x11"}}, {{kX1199}}},
        OrderCase{"EmptyDisplayBesideWayland", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-77"}}, {{kWayland77}}},
        OrderCase{"ChosenXcbOverWayland",
                  {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1199"}, {"WAYLAND_DISPLAY", "wayland-77"}},
                  {{kX1199}}},
        OrderCase{"ChosenXcbWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}, {{{WindowSystem::X11, ""}}}},
        OrderCase{
            "ChosenListWithOptions",
            {{"QT_QPA_PLATFORM", "wayland-egl;xcb:nograb"}, {"DISPLAY", ":1199"}, {"WAYLAND_DISPLAY", "wayland-77"}},
            {{kWayland77, kX1199}}},
        OrderCase{"OffscreenIsNotChecked", {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":1199"}}, std::nullopt},
        OrderCase{
            "AListWithAnUncheckablePlatform", {{"QT_QPA_PLATFORM", "xcb;vnc"}, {"DISPLAY", ":1199"}}, std::nullopt},
        OrderCase{"AnEmptyChoiceIsNone", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":1199"}}, {{kX1199}}},
        // A connection handed over as a descriptor can be made only once: the toolkit's.
        OrderCase{"WaylandSocketIsNotTouched",
                  {{"WAYLAND_SOCKET", "5"}, {"WAYLAND_DISPLAY", "wayland-77"}, {"DISPLAY", ":1199"}},
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnreachableDisplaysMessage, NamesEveryDisplayTriedInOneLine) {
  EXPECT_EQ(unreachableDisplaysMessage({kX1199}), "cannot connect to the X display \":1199\"");
  EXPECT_EQ(unreachableDisplaysMessage({kWayland77}), "cannot connect to the Wayland display \"wayland-77\"");
  EXPECT_EQ(unreachableDisplaysMessage({kWayland77, kX1199}),
            "cannot connect to the Wayland display \"wayland-77\" or to the X display \":1199\"");
  // An empty name gets its own wording, since a pair of empty quotes would not tell the user that
  // DISPLAY is the thing to set.
  EXPECT_EQ(unreachableDisplaysMessage({{WindowSystem::X11, ""}}),
            "cannot connect to the X display (DISPLAY names none)");
}

struct ChoiceCase {
  const char* name;
  std::vector<DisplayToTry> displays;
  // A row may stop at the display that answers: "TheFirstAnswers" has two displays but one entry,
  // because the second must not be asked. Asking further would read past the end of this vector.
  std::vector<Reach> reach;  // one for each display, in order
  std::optional<DisplayToTry> shown;
  // Can be filled even when a display is shown, as a notice that an earlier one stayed silent;
  // empty means there is nothing to report.
  std::string message;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class DisplayChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DisplayChoiceTest, ShowsOnTheFirstThatAnswersAndSaysWhenOneTookTheConnectionInSilence) {
  const ChoiceCase& c = GetParam();
  // Shared with the callback by reference: it picks the next scripted answer and afterwards tells
  // how many displays were asked.
  std::size_t asked = 0;
  const DisplayChoice choice = chooseDisplay(c.displays, [&](const DisplayToTry& display) {
    EXPECT_EQ(display, c.displays[asked]) << "asked in order";
    // The increment comes after the comparison above, so both use the same index for one display.
    return c.reach[asked++];
  });
  EXPECT_EQ(choice.display, c.shown);
  EXPECT_EQ(choice.message, c.message);
  if (c.shown) {
    // The last display asked must be the one returned. For Silent, then Reached, asked ends at 2
    // and displays[1] is the X display.
    EXPECT_EQ(c.displays[asked - 1], *c.shown) << "none is asked after the one shown";
  }
}

// Absent and Silent differ in what is said. An absent display is mentioned only if no display can
// be shown, while a silent one is named even when the next one works. With one of each, the
// message joins both reasons. The 3 seconds are only part of the expected text: the scripted
// answers return at once, so no row waits.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayChoiceTest,
    ::testing::Values(
        ChoiceCase{"TheFirstAnswers", {kWayland77, kX1199}, {Reach::Reached}, kWayland77, ""},
        // No runtime folder, a stale name: the X display, and nothing to say about it.
        ChoiceCase{"AnAbsentWaylandDisplayIsPassedQuietly",
                   {kWayland77, kX1199},
                   {Reach::Absent, Reach::Reached},
                   kX1199,
                   ""},
        ChoiceCase{"ASilentWaylandDisplayIsNamedAndTheXDisplayShows",
                   {kWayland77, kX1199},
                   {Reach::Silent, Reach::Reached},
                   kX1199,
                   "the Wayland display \"wayland-77\" did not answer within 3 seconds; showing on the X display "
                   "\":1199\" instead"},
        ChoiceCase{"ASilentWaylandDisplayAlone",
                   {kWayland77},
                   {Reach::Silent},
                   std::nullopt,
                   "the Wayland display \"wayland-77\" did not answer within 3 seconds"},
        ChoiceCase{"ASilentWaylandDisplayAndNoXDisplay",
                   {kWayland77, kX1199},
                   {Reach::Silent, Reach::Absent},
                   std::nullopt,
                   "the Wayland display \"wayland-77\" did not answer within 3 seconds, and cannot connect to the "
                   "X display \":1199\""},
        ChoiceCase{"NoneThere",
                   {kWayland77, kX1199},
                   {Reach::Absent, Reach::Absent},
                   std::nullopt,
                   "cannot connect to the Wayland display \"wayland-77\" or to the X display \":1199\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
