/*
 * Checks the conversion between the program's UTF-8 text and the single-byte sets of the settings
 * file, ISO-8859-1 and Windows-1252. decodeText turns stored bytes into UTF-8 and encodeText turns
 * them back, giving no value when a character is outside the set or the UTF-8 is broken. The tests
 * try single bytes, then whole sets, then what must be refused. The last ones follow a text
 * through SettingsFile into the file's bytes and check the wording of a refusal.
 */
#include "core/text_codec.h"

#include <gtest/gtest.h>

#include "core/settings_file.h"
#include "core/setup_settings.h"
#include "tests/core/temp_folder.h"

namespace vorl {
namespace {

struct HighByteCase {
  const char* name;
  unsigned char byte;
  const char* latin1Utf8;  // the byte read as ISO-8859-1
  const char* cp1252Utf8;  // the byte read as Windows-1252
};

void PrintTo(const HighByteCase& c, std::ostream* os) { *os << c.name; }

class HighByteTest : public ::testing::TestWithParam<HighByteCase> {};

// Both directions are checked, since a wrong table entry used by decoding and encoding alike would
// still round-trip.
TEST_P(HighByteTest, DecodesAndEncodesBackInEachSet) {
  const std::string byte(1, static_cast<char>(GetParam().byte));
  EXPECT_EQ(decodeText(TextCodec::Latin1, byte), GetParam().latin1Utf8);
  EXPECT_EQ(decodeText(TextCodec::Windows1252, byte), GetParam().cp1252Utf8);
  EXPECT_EQ(encodeText(TextCodec::Latin1, GetParam().latin1Utf8), byte);
  EXPECT_EQ(encodeText(TextCodec::Windows1252, GetParam().cp1252Utf8), byte);
}

// The sets differ only from 0x80 to 0x9F: 0x80 is the control U+0080 in one and the euro sign in
// the other. Bytes that Windows-1252 leaves unassigned, such as 0x81, decode to the control of the
// same number, so both columns agree there, as they do from 0xA0 on.
INSTANTIATE_TEST_SUITE_P(Bytes, HighByteTest,
                         ::testing::Values(HighByteCase{"Euro", 0x80, "\xC2\x80", "\xE2\x82\xAC"},
                                           HighByteCase{"UnassignedFirst", 0x81, "\xC2\x81", "\xC2\x81"},
                                           HighByteCase{"LowQuote", 0x82, "\xC2\x82", "\xE2\x80\x9A"},
                                           HighByteCase{"FHook", 0x83, "\xC2\x83", "\xC6\x92"},
                                           HighByteCase{"Ellipsis", 0x85, "\xC2\x85", "\xE2\x80\xA6"},
                                           HighByteCase{"SCaron", 0x8A, "\xC2\x8A", "\xC5\xA0"},
                                           HighByteCase{"OELigature", 0x8C, "\xC2\x8C", "\xC5\x92"},
                                           HighByteCase{"Unassigned8D", 0x8D, "\xC2\x8D", "\xC2\x8D"},
                                           HighByteCase{"Unassigned90", 0x90, "\xC2\x90", "\xC2\x90"},
                                           HighByteCase{"LeftQuote", 0x91, "\xC2\x91", "\xE2\x80\x98"},
                                           HighByteCase{"EnDash", 0x96, "\xC2\x96", "\xE2\x80\x93"},
                                           HighByteCase{"TradeMark", 0x99, "\xC2\x99", "\xE2\x84\xA2"},
                                           HighByteCase{"YDiaeresis", 0x9F, "\xC2\x9F", "\xC5\xB8"},
                                           HighByteCase{"NoBreakSpace", 0xA0, "\xC2\xA0", "\xC2\xA0"},
                                           HighByteCase{"EAcute", 0xE9, "\xC3\xA9", "\xC3\xA9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Latin1, RoundTripsEveryCharacterOfTheSet) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const std::string utf8 = decodeText(TextCodec::Latin1, all);
  // The 127 characters from 1 to 127 take one byte each in UTF-8 and the 128 above them two, 383
  // in all.
  EXPECT_EQ(utf8.size(), 127u + 2u * 128u);
  EXPECT_EQ(encodeText(TextCodec::Latin1, utf8), all);
}

TEST(Latin1, RefusesWhatItCannotHold) {
  EXPECT_EQ(encodeText(TextCodec::Latin1, "caf\xC3\xA9"), std::string("caf\xE9"));
  EXPECT_FALSE(encodeText(TextCodec::Latin1, "\xE2\x82\xAC"));  // the euro sign
  // Cutting the code point to its low byte would store 0x41, the letter A, instead of refusing.
  EXPECT_FALSE(encodeText(TextCodec::Latin1, "\xC5\x81"));      // L with stroke, U+0141
  EXPECT_FALSE(encodeText(TextCodec::Latin1, "\xC3"));          // cut short
  // Joined without checking the second byte, these bits would give 0xC1, a valid character of the
  // set.
  EXPECT_FALSE(encodeText(TextCodec::Latin1, "\xC3\x41"));      // not a continuation byte
}

// This holds only because the unassigned bytes decode to characters of their own; one replacement
// character for all of them would lose which byte it was.
TEST(Windows1252, EveryByteRoundTrips) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(encodeText(TextCodec::Windows1252, decodeText(TextCodec::Windows1252, all)), all);
}

// U+0080 has to be refused although byte 0x80 exists: stored as that byte, it would come back as
// the euro sign. The last two texts are a surrogate, which UTF-8 does not allow, and a character
// that takes four bytes.
TEST(Windows1252, RefusesWhatItCannotHold) {
  // The C1 controls it gave printable characters to, characters outside it, broken UTF-8.
  for (const char* text :
       {"\xC2\x80", "\xC2\x9F", "\xC5\x81", "\xE2\x82", "\xC3\x41", "\xED\xA0\x80", "\xF0\x9F\x98\x80"})
    EXPECT_FALSE(encodeText(TextCodec::Windows1252, text)) << text;
  EXPECT_FALSE(encodeText(TextCodec::Latin1, "\xE2\x82\xAC"));
}

TEST(Windows1252, TheSettingsFileStoresOneByteACharacter) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "VORL.INI";
  SettingsFile settings(file, TextCodec::Windows1252);
  settings.open();
  // Ten bytes of UTF-8, 3 + 3 + 4, but six characters, so the stored length must be 6.
  settings.writeRecord(kPictureRecord, "\xE2\x82\xAC\xE2\x80\x93.bmp");  // euro sign, en dash
  EXPECT_EQ(settings.readRecord(kPictureRecord), "\xE2\x82\xAC\xE2\x80\x93.bmp");
  settings.close();
  const testing::Bytes bytes = testing::ReadBytes(file);
  // Writing the fourth record alone makes the file four whole records long; the check also keeps
  // the slice below inside the bytes.
  ASSERT_EQ(bytes.size(), 4u * kRecordLength);
  const testing::Bytes start(bytes.begin() + 3 * kRecordLength, bytes.begin() + 3 * kRecordLength + 8);
  // The length comes first in two bytes, low byte first, then the text with the euro sign as 0x80
  // and the en dash as 0x96.
  EXPECT_EQ(start, (testing::Bytes{6, 0, 0x80, 0x96, '.', 'b', 'm', 'p'}));
}

TEST(Windows1252, TheRefusalNamesTheSet) {
  // The message quotes the character that does not fit, not the whole path, and names the set of
  // the codec passed in.
  EXPECT_EQ(storageRefusal("picture path", "\xC5\x81.bmp", TextCodec::Windows1252),
            "The picture path holds the character \"\xC5\x81\", which cannot be stored; only Western European "
            "characters (Windows-1252) can be.");
  EXPECT_EQ(storageRefusal("picture path", "\xE2\x82\xAC.bmp", TextCodec::Windows1252), std::nullopt);
}

}  // namespace
}  // namespace vorl
