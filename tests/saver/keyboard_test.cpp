#include "saver/keyboard.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

TEST(FocusedDisplay, IsTheShownDisplayWithTheLowestTabIndex) {
  EXPECT_EQ(FocusedDisplay({}), std::nullopt);
  EXPECT_EQ(FocusedDisplay({.Picture2 = true}), Display::Picture2);
  EXPECT_EQ(FocusedDisplay({.Picture1 = true}), Display::Picture1);
  EXPECT_EQ(FocusedDisplay({.An = true}), Display::An);
  EXPECT_EQ(FocusedDisplay({.Picture4 = true}), Display::Picture4);
  // After a failed custom picture the box covers the clock, but the clock holds the focus.
  EXPECT_EQ(FocusedDisplay({.Picture2 = true, .Picture4 = true}), Display::Picture2);
  EXPECT_FALSE(HasKeyHandler(Display::Picture3));
  EXPECT_TRUE(HasKeyHandler(Display::Picture2));
}

TEST(IsCharacterKey, TypedCharactersOnly) {
  EXPECT_TRUE(IsCharacterKey(u"a"));
  EXPECT_TRUE(IsCharacterKey(u" "));
  EXPECT_TRUE(IsCharacterKey(u"\r"));
  EXPECT_TRUE(IsCharacterKey(u"\x1b"));
  EXPECT_TRUE(IsCharacterKey(u"\b"));
  EXPECT_TRUE(IsCharacterKey(u"\t"));
  EXPECT_FALSE(IsCharacterKey(u""));  // Shift, Ctrl, Alt, arrows, function keys
  EXPECT_FALSE(IsCharacterKey(u"\x7f"));
}

}  // namespace
}  // namespace vorl
