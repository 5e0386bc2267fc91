/*
 * Checks SettingsFile against the bytes on disk: records of 50 bytes, counted from 1, each with a
 * two-byte length and up to 48 bytes of text. Record n starts at byte (n - 1) x 50. Texts pass
 * through the interface as UTF-8 and are stored here as one byte a character. Records are read and
 * written between open and close, while checkExists works without opening. Failures arrive as
 * SettingsError, and the tests compare its kind, or its message where the wording matters.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/core/settings_bytes.h"
#include "tests/core/temp_folder.h"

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
  // Turns an expected throw into a value to compare. If nothing is thrown, the test is marked as
  // failed at once, and the value returned after that is there only because the function needs
  // one. Other exceptions pass through and fail the test too.
  SettingsFailure FailureOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const SettingsError& e) {
      return e.kind();
    }
    ADD_FAILURE() << "no failure";
    return SettingsFailure::InputOutput;
  }

  testing::TempFolder folder;
  SettingsFile settings{file(), TextCodec::Latin1};  // the cases name ISO-8859-1 bytes
};

TEST_F(SettingsFileTest, WritesTheRecordByteForByte) {
  settings.open();
  settings.writeRecord(kModeRecord, "2");
  settings.close();
  // Record 3 starts at byte 100. Its length 1 is stored low byte first, then comes the character 2
  // as 0x32, and zeros fill the record up to byte 150.
  Bytes expected(100, 0);  // records 1 and 2 were never written
  expected.push_back(0x01);
  expected.push_back(0x00);
  expected.push_back(0x32);
  expected.resize(150, 0);
  EXPECT_EQ(ReadBytes(file()), expected);
}

TEST_F(SettingsFileTest, RoundTripsTextsUpToTheLimit) {
  // The last text is shorter than the 48 bytes written just before it into the same record, so
  // reading it back also shows that the new length cuts off what the old text left.
  const std::string texts[] = {"", "Myfile.bmp", "trailing  ", std::string(48, 'x'), "caf\xC3\xA9 \xC3\xBF"};
  settings.open();
  for (const std::string& text : texts) {
    settings.writeRecord(kPictureRecord, text);
    EXPECT_EQ(settings.readRecord(kPictureRecord), text);
  }
}

// An empty text looks just like a record that was never written, so a reader cannot tell the two
// apart.
TEST_F(SettingsFileTest, EmptyTextStoresLengthZero) {
  settings.open();
  settings.writeRecord(1, "");
  settings.close();
  EXPECT_EQ(ReadBytes(file()), Bytes(50, 0));
}

// Both refusals have to come before anything is written, or the old name would be lost. The byte
// comparison covers the whole file, not only the record.
TEST_F(SettingsFileTest, RefusesTooLongOrUnstorableTextAndKeepsTheRecord) {
  settings.open();
  settings.writeRecord(kPictureRecord, "keep.bmp");
  const Bytes before = ReadBytes(file());
  EXPECT_EQ(FailureOf([&] { settings.writeRecord(kPictureRecord, std::string(49, 'x')); }),
            SettingsFailure::BadRecordLength);
  // A two-byte UTF-8 character is one byte on disk: 48 of them fit, and the euro sign never does.
  EXPECT_EQ(FailureOf([&] { settings.writeRecord(kPictureRecord, "\xE2\x82\xAC.bmp"); }),
            SettingsFailure::CannotEncode);
  EXPECT_EQ(ReadBytes(file()), before);
  // The limit counts stored bytes, not UTF-8 bytes: these 48 characters take 96 bytes in memory
  // and 48 in the record.
  std::string fortyEight;
  for (int i = 0; i < 48; ++i) fortyEight += "\xC3\xA9";
  settings.writeRecord(kPictureRecord, fortyEight);
  EXPECT_EQ(settings.readRecord(kPictureRecord), fortyEight);
}

TEST_F(SettingsFileTest, TooLongTextNamesTheRecordAndTheFile) {
  settings.open();
  try {
    settings.writeRecord(3, std::string(49, 'x'));
    FAIL() << "no failure";
  } catch (const SettingsError& e) {
    EXPECT_EQ(std::string(e.what()), "Bad record length in record 3 of " + file().string());
  }
}

// The sizes stand for an empty file, a cut in record 1, an end just before record 3, a single byte
// of record 4, which is too little for its length, and four whole records of zeros. Record 5 lies
// past the end in each of them.
class RecordsPastTheEnd : public SettingsFileTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(RecordsPastTheEnd, ReadAsEmptyText) {
  WriteBytes(file(), Bytes(GetParam(), 0));
  settings.open();
  EXPECT_EQ(settings.readRecord(kModeRecord), "");
  EXPECT_EQ(settings.readRecord(kPictureRecord), "");
  EXPECT_EQ(settings.readRecord(5), "");
  settings.close();
  EXPECT_EQ(ReadBytes(file()).size(), GetParam()) << "reading must not grow the file";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordsPastTheEnd, ::testing::Values(0u, 1u, 100u, 151u, 200u));

TEST_F(SettingsFileTest, StoredLengthAbove48IsADamagedRecord) {
  Bytes damaged = Record("1");
  // The high byte stays 0, so the length reads as 49, one more than fits.
  damaged[0] = 49;
  WriteBytes(file(), Concat({Bytes(100, 0), damaged, Record("x.bmp")}));
  settings.open();
  // Damage is found record by record: record 4 can still be read although record 3 before it
  // cannot.
  EXPECT_EQ(settings.readRecord(kPictureRecord), "x.bmp");
  EXPECT_EQ(FailureOf([&] { settings.readRecord(kModeRecord); }), SettingsFailure::BadRecordLength);
  // A length that runs past the end of the file is just as damaged.
  WriteBytes(file(), Concat({Bytes(150, 0), Bytes{10, 0, 'a', 'b'}}));
  // Record 4 claims 10 bytes, which is within the limit, but only two follow before the file ends.
  // The kind therefore differs from that of a length over 48.
  EXPECT_EQ(FailureOf([&] { settings.readRecord(kPictureRecord); }), SettingsFailure::CutShort);
}

// Record 4 ends at byte 200, so the file grows from 50 to 200 bytes in one write, and records 2
// and 3 come into being on the way.
TEST_F(SettingsFileTest, WritingPastTheEndExtendsTheFileAndKeepsOtherRecords) {
  const Bytes first = Record("first");
  WriteBytes(file(), first);
  settings.open();
  settings.writeRecord(4, "four");
  settings.close();
  const Bytes all = ReadBytes(file());
  ASSERT_EQ(all.size(), 200u);
  EXPECT_EQ(Bytes(all.begin(), all.begin() + 50), first);
  EXPECT_EQ(Bytes(all.begin() + 150, all.end()), Record("four"));
}

// The kinds tell a missing file from an empty one. Once record 3 is written the file has bytes,
// and that is enough for the check to pass.
TEST_F(SettingsFileTest, SettingsExistNeedsAFileWithBytes) {
  EXPECT_EQ(FailureOf([&] { settings.checkExists(); }), SettingsFailure::Missing);
  WriteBytes(file(), {});
  EXPECT_EQ(FailureOf([&] { settings.checkExists(); }), SettingsFailure::Empty);
  settings.open();
  settings.writeRecord(kModeRecord, "1");
  settings.close();
  EXPECT_NO_THROW(settings.checkExists());
}

TEST_F(SettingsFileTest, OpenSettingsMakesTheMissingFolderPrivate) {
  // Two folder levels are missing, so open has to make the parents too, not only the last folder.
  const std::filesystem::path nested = folder.path() / "config" / "deeper" / "VORL.INI";
  SettingsFile fresh(nested);
  EXPECT_EQ(FailureOf([&] { fresh.checkExists(); }), SettingsFailure::FolderMissing);
  fresh.open();
  fresh.close();
  EXPECT_TRUE(std::filesystem::exists(nested));
  EXPECT_EQ(std::filesystem::file_size(nested), 0u) << "opening creates an empty file, nothing more";
#ifndef _WIN32  // Windows folders take their access from the parent's
  struct stat info {};
  ASSERT_EQ(stat(nested.parent_path().c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type. 0700 gives access to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
#endif
}

TEST_F(SettingsFileTest, FolderThatCannotBeMadeFails) {
#ifndef _WIN32
  // /proc refuses new folders even to root.
  SettingsFile impossible("/proc/vorl-no-such-folder/VORL.INI");
  EXPECT_EQ(FailureOf([&] { impossible.open(); }), SettingsFailure::FolderMissing);
#endif
  // A file where the folder should be.
  WriteBytes(folder.path() / "plain", {1});
  // Here the parent path exists but is a plain file, which has to be reported like a missing
  // folder.
  SettingsFile underFile(folder.path() / "plain" / "VORL.INI");
  EXPECT_EQ(FailureOf([&] { underFile.open(); }), SettingsFailure::FolderMissing);
}

TEST_F(SettingsFileTest, FileThatCannotBeOpenedForWritingFails) {
  // The folder around it exists, so the failure is about the file itself and its kind is
  // AccessRefused, not FolderMissing.
  std::filesystem::create_directory(file());  // a folder in the file's place refuses even root
  EXPECT_EQ(FailureOf([&] { settings.open(); }), SettingsFailure::AccessRefused);
}

TEST_F(SettingsFileTest, MessagesNameAPathOfAnyCharactersInUtf8) {
  // A user's folder named outside the system's code page: "Łukasz €".
  const std::u8string name = u8"Łukasz €";
  SettingsFile named(folder.path() / std::filesystem::path(name) / "VORL.INI");
  try {
    named.checkExists();
    ADD_FAILURE() << "no failure";
  } catch (const SettingsError& e) {
    // The bytes are written out as UTF-8, C5 81 for the first letter and E2 82 AC for the euro
    // sign, so the check does not depend on how the compiler encodes plain strings.
    EXPECT_NE(std::string(e.what()).find("\xC5\x81ukasz \xE2\x82\xAC"), std::string::npos) << e.what();
  }
}

// Closing before any open, even twice, does nothing. The last check shows that neither closing nor
// the refused read creates the file, which is left to open.
TEST_F(SettingsFileTest, RecordOperationsNeedAnOpenFileAndCloseIsHarmless) {
  settings.close();
  settings.close();
  EXPECT_EQ(FailureOf([&] { settings.readRecord(3); }), SettingsFailure::NotOpen);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace vorl
