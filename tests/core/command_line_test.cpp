/*
 * Checks how a program's arguments turn into the run it makes. Each table row passes through
 * argumentText, which joins the arguments after the program name into one text, and then through
 * dispatch, which maps that text to a Run. Since only the joined text reaches dispatch, letter
 * case, order and every blank count, and different argument lists can give the same text. Text
 * that matches no known form ends the program quietly, while a malformed wait after the watch
 * switch gets a run kind of its own.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vorl {
namespace {

struct DispatchCase {
  const char* name;
  // Without the program name, which the test puts in front.
  std::vector<const char*> args;
  Run expected;
};

// Quotes each argument, so that empty ones and stray blanks can be seen in a failure: the row
// {"/s", ""} prints as "/s" "".
void PrintTo(const DispatchCase& c, std::ostream* os) {
  for (const char* a : c.args) *os << '"' << a << "\" ";
}

class DispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTest, ArgumentTextDecidesTheRun) {
  // Stands in for argv[0], which argumentText skips; without it the first real argument would be
  // lost.
  std::vector<const char*> argv{"vorl"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  EXPECT_EQ(dispatch(argumentText(static_cast<int>(argv.size()), argv.data())), GetParam().expected);
}

// The values of a Run are its kind, the window to draw into and the wait in seconds. Whole runs
// are compared, so a plain "/c" must also come back with no window and no wait.
const Run kConfigure{RunKind::Configure, std::nullopt, std::nullopt};
const Run kSaver{RunKind::Saver, std::nullopt, std::nullopt};
const Run kEnd{RunKind::End, std::nullopt, std::nullopt};
// The window number is expected only from a small "0x" and hex digits of either case, non-zero and
// within 32 bits: 0xFFFFFFFF is taken, 0x100000000 is not. 2100770 is the same number as 0x200E22,
// yet its decimal form ends the program.
Run saverInto(std::uint32_t window) { return {RunKind::Saver, window, std::nullopt}; }

// Some rows differ as arguments but not as text: "/s " in one argument and "/s" followed by an
// empty one both become "/s" with a trailing blank, and both end the program. No arguments and a
// single empty argument both become the empty text.
INSTANTIATE_TEST_SUITE_P(
    Switches, DispatchTest,
    ::testing::Values(DispatchCase{"Configure", {"/c"}, kConfigure}, DispatchCase{"Saver", {"/s"}, kSaver},
                      DispatchCase{"Nothing", {}, kEnd}, DispatchCase{"CapitalS", {"/S"}, kEnd},
                      DispatchCase{"CapitalC", {"/C"}, kEnd}, DispatchCase{"ConfigureWithColonId", {"/c:1234"}, kEnd},
                      DispatchCase{"ConfigureWithId", {"/c", "1234"}, kEnd},
                      DispatchCase{"Preview", {"/p", "1234"}, kEnd}, DispatchCase{"OtherSwitch", {"/a"}, kEnd},
                      DispatchCase{"SaverAndBlank", {"/s "}, kEnd}, DispatchCase{"BlankAndSaver", {" /s"}, kEnd},
                      DispatchCase{"SaverAndEmptyArgument", {"/s", ""}, kEnd},
                      DispatchCase{"EmptyArgument", {""}, kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

// xscreensaver's settings program appends its window switch to the saver's command: the
// command of its description file (nothing) or that of the user's programs line ("/s").
INSTANTIATE_TEST_SUITE_P(
    WindowSwitch, DispatchTest,
    ::testing::Values(DispatchCase{"AfterNothing", {"--window-id", "0x200E22"}, saverInto(0x200E22)},
                      DispatchCase{"AfterSaverSwitch", {"/s", "--window-id", "0x200E22"}, saverInto(0x200E22)},
                      DispatchCase{"LowerCaseDigits", {"--window-id", "0x4a0000f"}, saverInto(0x4A0000F)},
                      DispatchCase{"LargestId", {"--window-id", "0xFFFFFFFF"}, saverInto(0xFFFFFFFF)},
                      DispatchCase{"ZeroNamesNoWindow", {"--window-id", "0x0"}, kEnd},
                      DispatchCase{"BeyondThirtyTwoBits", {"--window-id", "0x100000000"}, kEnd},
                      DispatchCase{"Decimal", {"--window-id", "2100770"}, kEnd},
                      DispatchCase{"CapitalPrefix", {"--window-id", "0X200E22"}, kEnd},
                      DispatchCase{"BarePrefix", {"--window-id", "0x"}, kEnd},
                      DispatchCase{"NotHex", {"--window-id", "0x20G"}, kEnd},
                      DispatchCase{"NoId", {"--window-id"}, kEnd}, DispatchCase{"EmptyId", {"--window-id", ""}, kEnd},
                      DispatchCase{"TrailingBlank", {"--window-id", "0x200E22 "}, kEnd},
                      DispatchCase{"SingleHyphen", {"-window-id", "0x200E22"}, kEnd},
                      DispatchCase{"JoinedWithEquals", {"--window-id=0x200E22"}, kEnd},
                      DispatchCase{"BeforeSaverSwitch", {"--window-id", "0x200E22", "/s"}, kEnd},
                      DispatchCase{"AfterConfigureSwitch", {"/c", "--window-id", "0x200E22"}, kEnd},
                      DispatchCase{"AfterCapitalSaverSwitch", {"/S", "--window-id", "0x200E22"}, kEnd},
                      DispatchCase{"TwoBlanksBefore", {"/s", "", "--window-id", "0x200E22"}, kEnd},
                      DispatchCase{"Twice", {"/s", "--window-id", "0x200E22", "--window-id", "0x200E22"}, kEnd},
                      DispatchCase{"SaverSwitchTwice", {"/s", "/s", "--window-id", "0x200E22"}, kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

// An absent wait stays absent in the run, distinct from a wait of 0, which is refused. The upper
// limit of a day is 24 * 60 * 60 = 86400 seconds, so 86401 is the first value too many.
Run watch(std::optional<std::uint32_t> seconds) { return {RunKind::Watch, std::nullopt, seconds}; }
// Expected once the text is the watch switch, a blank and anything but a valid wait. An empty wait
// leaves just that trailing blank, which sets it apart from the switch alone. "--watch=5" lacks
// the blank and ends the program instead.
const Run kBadWatch{RunKind::BadWatch, std::nullopt, std::nullopt};

// The watcher: its switch alone, or with a whole number of seconds from 1 to a day; a wait in any
// other form is refused with a message rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    WatchSwitch, DispatchTest,
    ::testing::Values(DispatchCase{"Alone", {"--watch"}, watch(std::nullopt)},
                      DispatchCase{"WithSeconds", {"--watch", "300"}, watch(300)},
                      DispatchCase{"OneSecond", {"--watch", "1"}, watch(1)},
                      DispatchCase{"LeadingZeros", {"--watch", "005"}, watch(5)},
                      DispatchCase{"ADay", {"--watch", "86400"}, watch(86400)},
                      DispatchCase{"Zero", {"--watch", "0"}, kBadWatch},
                      DispatchCase{"MoreThanADay", {"--watch", "86401"}, kBadWatch},
                      DispatchCase{"FarTooLong", {"--watch", "99999999999999999999"}, kBadWatch},
                      DispatchCase{"Negative", {"--watch", "-5"}, kBadWatch},
                      DispatchCase{"Plus", {"--watch", "+5"}, kBadWatch},
                      DispatchCase{"Fraction", {"--watch", "2.5"}, kBadWatch},
                      DispatchCase{"Minutes", {"--watch", "5m"}, kBadWatch},
                      DispatchCase{"EmptyWait", {"--watch", ""}, kBadWatch},
                      DispatchCase{"TwoWaits", {"--watch", "5", "6"}, kBadWatch},
                      DispatchCase{"JoinedWithEquals", {"--watch=5"}, kEnd},
                      DispatchCase{"CapitalSwitch", {"--WATCH", "5"}, kEnd},
                      DispatchCase{"SingleHyphen", {"-watch", "5"}, kEnd},
                      DispatchCase{"AfterSaverSwitch", {"/s", "--watch", "5"}, kEnd},
                      DispatchCase{"BlankBefore", {" --watch"}, kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgumentText, JoinsWithOneBlankAndTrimsNothing) {
  // The empty argument still gets its separators, so two blanks stand between "/p" and "12". The
  // blanks inside and at the end of the last argument are kept, and the text no longer shows where
  // one argument stopped and the next began.
  const char* argv[] = {"vorl", "/p", "", "12 34 "};
  EXPECT_EQ(argumentText(4, argv), "/p  12 34 ");
}

}  // namespace
}  // namespace vorl
