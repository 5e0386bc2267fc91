/*
 * Runs dispatchWindows over a table of argument strings and compares the whole WindowsRun, the
 * kind of run together with the optional window number. Each row becomes a test of its own.
 * Malformed arguments must give End, while an empty or blank string must give Configure without a
 * window.
 */
#include "core/windows_command_line.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

struct DispatchCase {
  const char* name;
  const char* arguments;
  WindowsRun expected;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of DispatchCase;
// without it, a row would be printed as raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class WindowsDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(WindowsDispatchTest, ReadsWhatTheSystemPasses) {
  // The quotes make leading and trailing blanks visible in a failure message.
  EXPECT_EQ(dispatchWindows(GetParam().arguments), GetParam().expected) << '"' << GetParam().arguments << '"';
}

constexpr WindowsRun kSaver{WindowsRunKind::Saver, std::nullopt};
constexpr WindowsRun kEnd{WindowsRunKind::End, std::nullopt};
// nullopt means that no window was passed; "/c" gives that, but "/c:" gives kEnd, since a colon
// must be followed by a number.
constexpr WindowsRun Configure(std::optional<std::uint64_t> window) { return {WindowsRunKind::Configure, window}; }
constexpr WindowsRun Preview(std::uint64_t window) { return {WindowsRunKind::Preview, window}; }

// PreviewLargeHandle needs more than 32 bits, and the 21 digits of PreviewTooLong exceed even 64
// bits, whose largest value has 20.
INSTANTIATE_TEST_SUITE_P(
    Arguments, WindowsDispatchTest,
    ::testing::Values(
        DispatchCase{"SaverLower", "/s", kSaver}, DispatchCase{"SaverUpper", "/S", kSaver},
        DispatchCase{"SaverDash", "-s", kSaver}, DispatchCase{"SaverBlanks", "  /s ", kSaver},
        DispatchCase{"SaverWithNumber", "/s 12", kEnd}, DispatchCase{"SaverWord", "/save", kEnd},
        DispatchCase{"Empty", "", Configure(std::nullopt)}, DispatchCase{"OnlyBlanks", "   ", Configure(std::nullopt)},
        DispatchCase{"ConfigureAlone", "/c", Configure(std::nullopt)},
        DispatchCase{"ConfigureUpper", "/C", Configure(std::nullopt)},
        DispatchCase{"ConfigureColon", "/c:1234", Configure(1234)},
        DispatchCase{"ConfigureBlank", "/c 1234", Configure(1234)}, DispatchCase{"ConfigureColonNothing", "/c:", kEnd},
        DispatchCase{"ConfigureNotANumber", "/c:abc", kEnd}, DispatchCase{"ConfigureGlued", "/c1234", kEnd},
        DispatchCase{"PreviewBlank", "/p 65868", Preview(65868)}, DispatchCase{"PreviewUpper", "/P 42", Preview(42)},
        DispatchCase{"PreviewColon", "/p:42", Preview(42)},
        DispatchCase{"PreviewLargeHandle", "/p 18446744073709551", Preview(18446744073709551u)},
        DispatchCase{"PreviewTooLong", "/p 123456789012345678901", kEnd},
        DispatchCase{"PreviewWithoutWindow", "/p", kEnd}, DispatchCase{"PreviewNegative", "/p -5", kEnd},
        DispatchCase{"PreviewTwoNumbers", "/p 1 2", kEnd}, DispatchCase{"Other", "/x", kEnd},
        DispatchCase{"NoSlash", "s", kEnd}, DispatchCase{"Slash", "/", kEnd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
