/*
 * Runs startSaver on a real settings file and fake displays, then compares what was shown and what
 * the file holds. A usable file is only read. One that is missing, empty or damaged, or whose
 * picture cannot be loaded, gets the default mode and picture in records 3 and 4, and a second
 * pass shows the default clock. If those defaults cannot be written, SettingsError reaches the
 * caller. The helpers at the top build the files byte by byte, so the expected result does not
 * depend on SettingsFile.
 */
#include "core/saver_start.h"

#include <gtest/gtest.h>

#include "tests/core/fake_displays.h"
#include "tests/core/settings_bytes.h"
#include "tests/core/temp_folder.h"

namespace vorl {
namespace {

using testing::Bytes;
using testing::Concat;
using testing::FakeDisplays;
using testing::ReadBytes;
using testing::Record;
using testing::WriteBytes;

// The defaults fill bytes 100 to 199. The zeros in front only keep the offsets equal to those in a
// file, and the checks copy from byte 100 on.
const Bytes kDefaults = Concat({Bytes(100, 0), Record("1"), Record("Myfile.bmp")});

Bytes Settings(const std::string& mode, const std::string& picture) {
  return Concat({Bytes(100, 0), Record(mode), Record(picture)});
}

Bytes Damaged() {
  Bytes b = Settings("2", "x.bmp");
  // Byte 100 is the low byte of the record's length, and a record holds at most 48 text bytes.
  b[100] = 60;  // record 3 claims 60 bytes
  return b;
}

struct StartCase {
  const char* name;
  std::optional<Bytes> file;  // nothing: no file at all
  // The displays in the order they were shown, each name followed by a space. A picture that
  // loaded adds its path in brackets, so a box with no picture after it means that the load
  // failed.
  const char* shown;
  bool reset;  // the file ends up holding the defaults
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartSaverTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSaverTest, ShowsTheModeOrFallsBackOnce) {
  testing::TempFolder folder;
  const auto path = folder.path() / "VORL.INI";
  if (GetParam().file) WriteBytes(path, *GetParam().file);
  SettingsFile settings(path);
  FakeDisplays displays;
  displays.readable = {"me.bmp", " lead.bmp"};
  startSaver(settings, displays);
  EXPECT_EQ(displays.shown, GetParam().shown);
  const Bytes after = ReadBytes(path);
  if (GetParam().reset) {
    // Bytes before 100 are expected as they were, which the row with records one and two checks
    // with real text. Short files are filled with zeros up to 200 bytes before the defaults go in.
    Bytes expected = GetParam().file ? *GetParam().file : Bytes{};
    if (expected.size() < 200) expected.resize(200, 0);
    std::copy(kDefaults.begin() + 100, kDefaults.end(), expected.begin() + 100);
    EXPECT_EQ(after, expected);
  } else {
    // Rows that do not reset all have a file, so the optional holds a value here.
    EXPECT_EQ(after, *GetParam().file) << "the file must stay as it was";
  }
}

// The file of 100 bytes ends before the mode record, which then reads as an empty text. That is an
// unknown code, so nothing is shown and nothing is reset, unlike a file with no bytes at all.
INSTANTIATE_TEST_SUITE_P(
    Table, StartSaverTest,
    ::testing::Values(
        StartCase{"AnalogClock", Settings("1", "me.bmp"), "clock ", false},
        StartCase{"LipsClock", Settings("2", ""), "lips ", false}, StartCase{"Logo", Settings("3", ""), "logo ", false},
        StartCase{"CustomPicture", Settings("4", "me.bmp"), "box picture[me.bmp] ", false},
        StartCase{"TrailingSpacesTrimmed", Settings("4", "me.bmp   "), "box picture[me.bmp] ", false},
        StartCase{"LeadingSpacesKept", Settings("4", " lead.bmp "), "box picture[ lead.bmp] ", false},
        StartCase{"EmptyPath", Settings("4", ""), "box picture[] ", false},
        StartCase{"SpacesOnlyPath", Settings("4", "   "), "box picture[] ", false},
        StartCase{"UnknownCode", Settings("5", ""), "", false},
        StartCase{"BlankBeforeCode", Settings(" 1", ""), "", false},
        StartCase{"BlankAfterCode", Settings("1 ", ""), "", false},
        StartCase{"LeadingZero", Settings("01", ""), "", false}, StartCase{"HundredByteFile", Bytes(100, 7), "", false},
        StartCase{"MissingFile", std::nullopt, "clock ", true}, StartCase{"EmptyFile", Bytes{}, "clock ", true},
        StartCase{"DamagedRecord", Damaged(), "clock ", true},
        // The box stays shown in front of the clock that the second pass adds.
        StartCase{"MissingPicture", Settings("4", "Myfile.bmp"), "box clock ", true},
        StartCase{"KeepsRecordsOneAndTwo", Concat({Record("one"), Record("two"), Record("4"), Record("gone.bmp")}),
                  "box clock ", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first pass finds no settings and shows nothing. Writing the defaults then fails because
// /proc takes no new folders, so there is no second pass.
TEST(StartSaver, UnwritableFolderFailsAfterTheFirstPassAndChangesNothing) {
  SettingsFile settings("/proc/vorl-no-such-folder/VORL.INI");
  FakeDisplays displays;
  EXPECT_THROW(startSaver(settings, displays), SettingsError);
  EXPECT_EQ(displays.shown, "");
}

TEST(StartSaver, FileThatCannotBeWrittenFailsAndStaysAsItWas) {
  testing::TempFolder folder;
  const auto path = folder.path() / "VORL.INI";
  std::filesystem::create_directory(path);  // readable as a folder, never writable as a file
  SettingsFile settings(path);
  FakeDisplays displays;
  EXPECT_THROW(startSaver(settings, displays), SettingsError);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Only the space character is trimmed: a tab at the end stays, and a text of nothing but spaces
// becomes empty.
TEST(TrimTrailingSpaces, RemovesOnlyTrailingBlanks) {
  EXPECT_EQ(trimTrailingSpaces("  a b  "), "  a b");
  EXPECT_EQ(trimTrailingSpaces("    "), "");
  EXPECT_EQ(trimTrailingSpaces("a\t"), "a\t");
}

}  // namespace
}  // namespace vorl
