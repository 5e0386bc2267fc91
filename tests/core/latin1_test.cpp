#include "core/latin1.h"

#include <gtest/gtest.h>

namespace vorl {
namespace {

TEST(Latin1, RoundTripsEveryCharacterOfTheSet) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const std::string utf8 = latin1ToUtf8(all);
  EXPECT_EQ(utf8.size(), 127u + 2u * 128u);
  EXPECT_EQ(utf8ToLatin1(utf8), all);
}

TEST(Latin1, RefusesWhatItCannotHold) {
  EXPECT_EQ(utf8ToLatin1("caf\xC3\xA9"), std::string("caf\xE9"));
  EXPECT_FALSE(utf8ToLatin1("\xE2\x82\xAC"));  // the euro sign
  EXPECT_FALSE(utf8ToLatin1("\xC5\x81"));      // L with stroke, U+0141
  EXPECT_FALSE(utf8ToLatin1("\xC3"));          // cut short
  EXPECT_FALSE(utf8ToLatin1("\xC3\x41"));      // not a continuation byte
}

}  // namespace
}  // namespace vorl
