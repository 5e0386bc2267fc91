/*
 * Checks that isCharacterKey judges a key by the text it produces: control characters such as
 * Escape count, but empty text and delete (0x7F) do not.
 */
#include "core/keyboard.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

TEST(IsCharacterKey, TypedCharactersOnly) {
  EXPECT_TRUE(isCharacterKey(u"a"));
  EXPECT_TRUE(isCharacterKey(u" "));
  EXPECT_TRUE(isCharacterKey(u"\r"));
  EXPECT_TRUE(isCharacterKey(u"\x1b"));
  EXPECT_TRUE(isCharacterKey(u"\b"));
  EXPECT_TRUE(isCharacterKey(u"\t"));
  EXPECT_FALSE(isCharacterKey(u""));  // Shift, Ctrl, Alt, arrows, function keys
  EXPECT_FALSE(isCharacterKey(u"\x7f"));
}

}  // namespace
}  // namespace vorl
