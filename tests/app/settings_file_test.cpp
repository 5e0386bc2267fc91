/*
 * Runs the settings file class against real files in a temporary folder and compares the raw bytes
 * on disk with what its calls return. The tests rest on one layout: a record takes 50 bytes, a
 * two-byte length with the low byte first and then up to 48 bytes of text, so record n starts at
 * byte (n - 1) * 50. Most tests open the file, write or read records and close it, while others
 * prepare the bytes by hand first. Failures arrive as exceptions, which the fixture turns into a
 * kind that can be compared.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/app/temp_folder.h"

namespace vorl {
namespace {

using testing::Bytes;
using testing::Concat;
using testing::ReadBytes;
using testing::Record;
using testing::WriteBytes;

class SettingsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder.path() / "VORL.INI"; }
  // Only a SettingsError is turned into its kind; another exception type passes through and fails
  // the test by itself. When nothing is thrown, the test is already marked as failed, so the kind
  // returned at the end merely completes the function.
  SettingsFailure FailureOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const SettingsError& e) {
      return e.kind();
    }
    ADD_FAILURE() << "no failure";
    return SettingsFailure::InputOutput;
  }

  // The folder must be declared before the settings: members are initialised in this order, and
  // file() reads the folder's path while the settings are being built. Destruction runs the other
  // way, so the settings go before the folder.
  testing::TempFolder folder;
  SettingsFile settings{file()};
};

TEST_F(SettingsFileTest, WritesTheRecordByteForByte) {
  settings.OpenSettings();
  settings.WriteRecord(ModeRecord, "2");
  settings.CloseSettings();
  Bytes expected(100, 0);  // records 1 and 2 were never written
  expected.push_back(0x01);
  expected.push_back(0x00);
  expected.push_back(0x32);
  // The rest of the record is zeros: 2 length bytes, 1 byte of text and 47 of filling make 50,
  // which brings the file to 150.
  expected.resize(150, 0);
  EXPECT_EQ(ReadBytes(file()), expected);
}

TEST_F(SettingsFileTest, RoundTripsTextsUpToTheLimit) {
  // All texts go into the same record one after another, so the short last one also shows that
  // nothing of the 48 x's before it remains. Trailing blanks must survive too, because the stored
  // length decides where a text ends.
  const std::string texts[] = {"", "Myfile.bmp", "trailing  ", std::string(48, 'x'), "caf\xC3\xA9 \xC3\xBF"};
  settings.OpenSettings();
  for (const std::string& text : texts) {
    settings.WriteRecord(PictureRecord, text);
    EXPECT_EQ(settings.ReadRecord(PictureRecord), text);
  }
}

TEST_F(SettingsFileTest, EmptyTextStoresLengthZero) {
  settings.OpenSettings();
  settings.WriteRecord(1, "");
  settings.CloseSettings();
  EXPECT_EQ(ReadBytes(file()), Bytes(50, 0));
}

TEST_F(SettingsFileTest, RefusesTooLongOrUnstorableTextAndKeepsTheRecord) {
  settings.OpenSettings();
  settings.WriteRecord(PictureRecord, "keep.bmp");
  const Bytes before = ReadBytes(file());
  // 49 characters are one more than a record holds. The refusal has to come before anything is
  // written, since the bytes are compared with the earlier copy further down.
  EXPECT_EQ(FailureOf([&] { settings.WriteRecord(PictureRecord, std::string(49, 'x')); }),
            SettingsFailure::BadRecordLength);
  // A two-byte UTF-8 character is one byte on disk: 48 of them fit, and the euro sign never does.
  EXPECT_EQ(FailureOf([&] { settings.WriteRecord(PictureRecord, "\xE2\x82\xAC.bmp"); }), SettingsFailure::CannotEncode);
  EXPECT_EQ(ReadBytes(file()), before);
  std::string fortyEight;
  // This text is 96 bytes long in memory but 48 on disk, so the limit must be applied after the
  // conversion.
  for (int i = 0; i < 48; ++i) fortyEight += "\xC3\xA9";
  settings.WriteRecord(PictureRecord, fortyEight);
  EXPECT_EQ(settings.ReadRecord(PictureRecord), fortyEight);
}

TEST_F(SettingsFileTest, TooLongTextNamesTheRecordAndTheFile) {
  settings.OpenSettings();
  try {
    settings.WriteRecord(3, std::string(49, 'x'));
    FAIL() << "no failure";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()), "Bad record length in record 3 of " + file().string());
  }
}


// The parameter is the size in bytes of a file filled with zeros.
class RecordsPastTheEnd : public SettingsFileTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RecordsPastTheEnd, ReadAsEmptyText) {
  WriteBytes(file(), Bytes(GetParam(), 0));
  settings.OpenSettings();
  EXPECT_EQ(settings.ReadRecord(ModeRecord), "");
  EXPECT_EQ(settings.ReadRecord(PictureRecord), "");
  EXPECT_EQ(settings.ReadRecord(5), "");
  settings.CloseSettings();
  EXPECT_EQ(ReadBytes(file()).size(), GetParam()) << "reading must not grow the file";
}

// The mode record covers bytes 100 to 149, the picture record 150 to 199 and record 5 starts at
// 200. So 100 ends right before the mode record, 151 leaves the picture record half of its length
// field, and 200 lacks only record 5.
INSTANTIATE_TEST_SUITE_P(Sizes, RecordsPastTheEnd, ::testing::Values(0u, 1u, 100u, 151u, 200u));

TEST_F(SettingsFileTest, StoredLengthAbove48IsADamagedRecord) {
  Bytes damaged = Record("1");
  // Changes the low byte of the length from 1 to 49, one above the limit, and leaves the text
  // alone. The picture record behind it must still be readable, as each record is found by its
  // position.
  damaged[0] = 49;
  WriteBytes(file(), Concat({Bytes(100, 0), damaged, Record("x.bmp")}));
  settings.OpenSettings();
  EXPECT_EQ(settings.ReadRecord(PictureRecord), "x.bmp");
  EXPECT_EQ(FailureOf([&] { settings.ReadRecord(ModeRecord); }), SettingsFailure::BadRecordLength);
  // A length that runs past the end of the file is just as damaged.
  WriteBytes(file(), Concat({Bytes(150, 0), Bytes{10, 0, 'a', 'b'}}));
  // The file now has 154 bytes: the length promises 10 bytes of text and only 2 follow. A length
  // of 10 is allowed in itself, hence a different kind of failure from the one above.
  EXPECT_EQ(FailureOf([&] { settings.ReadRecord(PictureRecord); }), SettingsFailure::CutShort);
}

TEST_F(SettingsFileTest, WritingPastTheEndExtendsTheFileAndKeepsOtherRecords) {
  const Bytes first = Record("first");
  WriteBytes(file(), first);
  settings.OpenSettings();
  settings.WriteRecord(4, "four");
  settings.CloseSettings();
  const Bytes all = ReadBytes(file());
  // Record 4 ends at byte 4 * 50 = 200, so the file grows from 50 bytes to exactly that.
  ASSERT_EQ(all.size(), 200u);
  EXPECT_EQ(Bytes(all.begin(), all.begin() + 50), first);
  EXPECT_EQ(Bytes(all.begin() + 150, all.end()), Record("four"));
}

TEST_F(SettingsFileTest, SettingsExistNeedsAFileWithBytes) {
  EXPECT_EQ(FailureOf([&] { settings.SettingsExist(); }), SettingsFailure::Missing);
  WriteBytes(file(), {});
  EXPECT_EQ(FailureOf([&] { settings.SettingsExist(); }), SettingsFailure::Empty);
  settings.OpenSettings();
  settings.WriteRecord(ModeRecord, "1");
  settings.CloseSettings();
  EXPECT_NO_THROW(settings.SettingsExist());
}

TEST_F(SettingsFileTest, OpenSettingsMakesTheMissingFolderPrivate) {
  const std::filesystem::path nested = folder.path() / "config" / "deeper" / "VORL.INI";
  SettingsFile fresh(nested);
  // A missing folder is told apart from a missing file in an existing folder, which gives Missing.
  EXPECT_EQ(FailureOf([&] { fresh.SettingsExist(); }), SettingsFailure::FolderMissing);
  fresh.OpenSettings();
  fresh.CloseSettings();
  EXPECT_TRUE(std::filesystem::exists(nested));
  EXPECT_EQ(std::filesystem::file_size(nested), 0u) << "opening creates an empty file, nothing more";
  struct stat info{};
  ASSERT_EQ(stat(nested.parent_path().c_str(), &info), 0);
  // The mask drops the file type bits from the mode and leaves the permissions: full access for
  // the owner, none for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(SettingsFileTest, FolderThatCannotBeMadeFails) {
  // /proc refuses new folders even to root.
  SettingsFile impossible("/proc/vorl-no-such-folder/VORL.INI");
  EXPECT_EQ(FailureOf([&] { impossible.OpenSettings(); }), SettingsFailure::FolderMissing);
  // A file where the folder should be.
  WriteBytes(folder.path() / "plain", {1});
  SettingsFile underFile(folder.path() / "plain" / "VORL.INI");
  EXPECT_EQ(FailureOf([&] { underFile.OpenSettings(); }), SettingsFailure::FolderMissing);
}

TEST_F(SettingsFileTest, FileThatCannotBeOpenedForWritingFails) {
  std::filesystem::create_directory(file());  // a folder in the file's place refuses even root
  EXPECT_EQ(FailureOf([&] { settings.OpenSettings(); }), SettingsFailure::AccessRefused);
}

// Closing is allowed before any opening and twice in a row. Reading does not open the file on
// demand, and none of these calls creates it.
TEST_F(SettingsFileTest, RecordOperationsNeedAnOpenFileAndCloseIsHarmless) {
  settings.CloseSettings();
  settings.CloseSettings();
  EXPECT_EQ(FailureOf([&] { settings.ReadRecord(3); }), SettingsFailure::NotOpen);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace vorl
