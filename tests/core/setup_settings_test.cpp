// The setup dialog's settings logic: which option a stored code selects, and a save that is
// either whole or refused before anything is written.
#include "core/setup_settings.h"

#include <gtest/gtest.h>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "tests/core/settings_bytes.h"

namespace vorl {
namespace {

using testing::Bytes;
using testing::ReadBytes;
using testing::SettingsAround;
using testing::WriteBytes;

// Runs loadSetupChoice and saveSetupChoice against a real VORL.INI in a temporary folder that each
// test gets afresh. A case usually writes the file's bytes first, calls the function through the
// shared SettingsFile, then checks the returned choice or refusal and what is left on disk. The
// table-driven fixtures derive from this one, so each of their cases has its own folder too. No
// file exists until a case writes one or the code under test creates it.
class SetupSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / "VORL.INI"; }

  // Must stay declared before settings: members are initialised in order, and settings calls
  // file(), which reads folder. On the way out settings goes first, then the folder is removed.
  testing::TempFolder folder;
  SettingsFile settings{file(), TextCodec::Latin1};  // the cases name ISO-8859-1 bytes
};

struct CodeCase {
  const char* name;
  std::string code;
  DisplayKind option;
};

// An option is identified by the address of its display's row, so the cases compare which row was
// chosen, not what the row holds.
constexpr DisplayKind kAnalog = &kAnalogClockRow;
constexpr DisplayKind kLips = &kLipsClockRow;
constexpr DisplayKind kLogo = &kLogoRow;
constexpr DisplayKind kCustom = &kCustomPictureRow;

class SetupModeCodeTest : public SetupSettingsTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(SetupModeCodeTest, SelectsTheOptionOfAnExactCodeAndKeepsAnalogClockOtherwise) {
  // The two blanks at the end of the path must come back as well: loading may not trim it.
  WriteBytes(file(), SettingsAround(GetParam().code, "C:\\pictures\\lips.bmp  "));
  const SetupChoice choice = loadSetupChoice(settings);
  EXPECT_EQ(choice.option, GetParam().option);
  EXPECT_EQ(choice.picturePath, "C:\\pictures\\lips.bmp  ");
}

// Only the exact codes "1" to "4" select an option. The blank and zero cases around 3 are the
// telling ones: a loader that trimmed or parsed numbers would turn " 3" or "03" into the logo,
// while " 1" gives the analog clock either way.
INSTANTIATE_TEST_SUITE_P(StoredCodes, SetupModeCodeTest,
                         ::testing::Values(CodeCase{"AnalogCode", "1", kAnalog}, CodeCase{"LipsCode", "2", kLips},
                                           CodeCase{"LogoCode", "3", kLogo}, CodeCase{"CustomCode", "4", kCustom},
                                           CodeCase{"Empty", "", kAnalog}, CodeCase{"FiveIsNoMode", "5", kAnalog},
                                           CodeCase{"ZeroIsNoMode", "0", kAnalog},
                                           CodeCase{"LeadingBlank", " 1", kAnalog},
                                           CodeCase{"TrailingBlank", "1 ", kAnalog},
                                           CodeCase{"LeadingBlankBeforeThree", " 3", kAnalog},
                                           CodeCase{"TrailingBlankAfterThree", "3 ", kAnalog},
                                           CodeCase{"LeadingZero", "03", kAnalog}, CodeCase{"Word", "Mode", kAnalog}),
                         [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(SetupSettingsTest, LoadingWithoutAFileCreatesAnEmptyOne) {
  const SetupChoice choice = loadSetupChoice(settings);
  EXPECT_EQ(choice, (SetupChoice{kAnalog, ""}));
  ASSERT_TRUE(std::filesystem::exists(file()));
  // Loading creates the file but writes no records into it; the defaults exist only in the
  // returned choice.
  EXPECT_EQ(std::filesystem::file_size(file()), 0u);
}

TEST_F(SetupSettingsTest, LoadingADamagedRecordFailsAndLeavesTheFileClosed) {
  // The mode "2" is valid here, so the failure can only come from the picture record, which the
  // message calls record 4.
  Bytes bytes = SettingsAround("2", "x.bmp");
  bytes[testing::kPictureStart] = 49;  // a stored length above 48
  WriteBytes(file(), bytes);
  try {
    (void)loadSetupChoice(settings);
    // ADD_FAILURE, unlike FAIL, does not return, so the check after the catch block still runs.
    ADD_FAILURE() << "no failure";
  } catch (const SettingsError& e) {
    EXPECT_EQ(e.kind(), SettingsFailure::BadRecordLength);
    EXPECT_NE(std::string(e.what()).find("record 4"), std::string::npos) << e.what();
  }
  // The caller ends the program; the file must not stay held open meanwhile.
  EXPECT_THROW(settings.readRecord(kModeRecord), SettingsError);
}

TEST_F(SetupSettingsTest, SavesBothRecordsAndNothingElse) {
  const Bytes before = SettingsAround("1", "old.bmp");
  WriteBytes(file(), before);
  // The é is the two bytes C3 A9 here and the single byte E9 in the saved record. The three blanks
  // at the end belong to the path and must be stored.
  const std::string path = "/home/ann/My Pictures/caf\xC3\xA9.bmp   ";
  EXPECT_EQ(saveSetupChoice(settings, {kLips, path}), std::nullopt);
  testing::ExpectSaved(before, ReadBytes(file()), "2", "/home/ann/My Pictures/caf\xE9.bmp   ");
}

struct RefusalCase {
  const char* name;
  std::string path;
  std::optional<std::string> refusal;
};

class SetupStorageLimitTest : public SetupSettingsTest, public ::testing::WithParamInterface<RefusalCase> {};

// The old mode is "3" and the new one "2". The mode alone could always be stored, so a save that
// wrote it before checking the path would show up as changed bytes in the refused cases.
TEST_P(SetupStorageLimitTest, WritesAStorablePathAndRefusesAnyOtherBeforeWriting) {
  const Bytes before = SettingsAround("3", "old.bmp");
  WriteBytes(file(), before);
  const std::optional<std::string> refusal = saveSetupChoice(settings, {kLips, GetParam().path});
  EXPECT_EQ(refusal, GetParam().refusal);
  if (refusal) {
    EXPECT_EQ(ReadBytes(file()), before) << "a refused save wrote";
  } else {
    // Reading back through the same codec turns E9 into its two-byte form again, so an accented
    // path compares equal to the one passed in.
    settings.open();
    EXPECT_EQ(settings.readRecord(kModeRecord), "2");
    EXPECT_EQ(settings.readRecord(kPictureRecord), GetParam().path);
  }
}

// One character of three bytes in UTF-8, with no place in ISO-8859-1.
const std::string kEuro = "\xE2\x82\xAC";
const std::string kCharacterRefusal =
    "The picture path holds the character \"\xE2\x82\xAC\", which cannot be stored; only Western European "
    "characters (ISO-8859-1) can be.";

// The limit counts characters, blanks at the end included: 44 letters and 4 accents make 48 and
// pass, though they are 52 bytes; 50 letters and 3 blanks make 53 and are refused. A path that
// breaks both rules gets both sentences, the character's first: 48 letters and a euro sign count
// as 49.
INSTANTIATE_TEST_SUITE_P(
    Paths, SetupStorageLimitTest,
    ::testing::Values(
        RefusalCase{"Empty", "", std::nullopt}, RefusalCase{"FortyEight", std::string(48, 'p'), std::nullopt},
        // "é" is two bytes in the program but one in the file, so it counts once.
        RefusalCase{"FortyEightWithAccents", std::string(44, 'p') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", std::nullopt},
        RefusalCase{"FortyNine", std::string(49, 'p'), "The picture path has 49 characters; at most 48 can be stored."},
        RefusalCase{"FiftyThree", std::string(50, 'p') + "   ",
                    "The picture path has 53 characters; at most 48 can be stored."},
        RefusalCase{"Euro", "price" + kEuro + ".bmp", kCharacterRefusal},
        RefusalCase{"EuroAndLong", std::string(48, 'p') + kEuro,
                    kCharacterRefusal + " The picture path has 49 characters; at most 48 can be stored."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(SetupSettingsTest, ARefusedSaveDoesNotCreateTheFile) {
  // Sixty characters are over the limit, and the refusal has to come before the file is opened in
  // a way that would create it.
  EXPECT_TRUE(saveSetupChoice(settings, {kAnalog, std::string(60, 'x')}).has_value());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SetupSettingsTest, AFailingSaveIsThrown) {
  std::filesystem::create_directory(file());  // a folder where the file should be
  // The path itself can be stored, so this is no refusal: a returned text means an unsuitable
  // path, an exception means the file could not be used.
  EXPECT_THROW((void)saveSetupChoice(settings, {kLips, "x.bmp"}), SettingsError);
}

}  // namespace
}  // namespace vorl
