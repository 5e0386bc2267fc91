/*
 * Runs parseWindowId over a table of texts: decimal or 0x-prefixed numbers from 1 to 0xFFFFFFFF
 * give an id, blanks around them are ignored, and the other texts in the table, zero among them,
 * give nullopt.
 */
#include "core/window_id.h"

#include <gtest/gtest.h>

#include <string>

namespace vorl {
namespace {

struct IdCase {
  // Ends the test's name, so it must be unique in the table and hold only letters, digits or
  // underscores.
  const char* name;
  const char* text;
  std::optional<std::uint32_t> expected;
};

class WindowIdTest : public testing::TestWithParam<IdCase> {};

TEST_P(WindowIdTest, ReadsDecimalAndHexadecimalIds) { EXPECT_EQ(parseWindowId(GetParam().text), GetParam().expected); }

// Both texts beyond 32 bits equal 2^32, one more than LargestId: cut to 32 bits they would become
// 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowIdTest,
    testing::Values(IdCase{"Decimal", "4194305", 4194305u}, IdCase{"HexLower", "0x400001", 0x400001u},
                    IdCase{"HexUpperPrefixAndDigits", "0X4A0000F", 0x4A0000Fu},
                    IdCase{"SurroundingBlanks", " 0x200007\n", 0x200007u},
                    IdCase{"LargestId", "0xFFFFFFFF", 0xFFFFFFFFu}, IdCase{"Empty", "", std::nullopt},
                    IdCase{"OnlyBlanks", "  ", std::nullopt}, IdCase{"BarePrefix", "0x", std::nullopt},
                    IdCase{"Zero", "0", std::nullopt}, IdCase{"HexZero", "0x0", std::nullopt},
                    IdCase{"HexDigitsWithoutPrefix", "4a0000f", std::nullopt},
                    IdCase{"TrailingText", "123abc", std::nullopt}, IdCase{"Negative", "-5", std::nullopt},
                    IdCase{"InnerBlank", "12 34", std::nullopt},
                    IdCase{"BeyondThirtyTwoBits", "0x100000000", std::nullopt},
                    IdCase{"DecimalBeyondThirtyTwoBits", "4294967296", std::nullopt}),
    [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
