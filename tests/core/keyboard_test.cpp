#include "core/keyboard.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

TEST(FocusedDisplay, IsTheShownDisplayFirstInTheFocusOrder) {
  EXPECT_EQ(focusedDisplay({}), std::nullopt);
  EXPECT_EQ(focusedDisplay({.analogClock = true}), FocusableDisplay::ClockFace);
  EXPECT_EQ(focusedDisplay({.lipsClock = true}), FocusableDisplay::LipsClock);
  EXPECT_EQ(focusedDisplay({.logo = true}), FocusableDisplay::Logo);
  EXPECT_EQ(focusedDisplay({.customPicture = true}), FocusableDisplay::CustomPicture);
  // After a failed custom picture the box covers the clock, but the clock holds the focus.
  EXPECT_EQ(focusedDisplay({.analogClock = true, .customPicture = true}), FocusableDisplay::ClockFace);
  EXPECT_FALSE(hasKeyHandler(FocusableDisplay::ClockDial));
  EXPECT_TRUE(hasKeyHandler(FocusableDisplay::ClockFace));
}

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
