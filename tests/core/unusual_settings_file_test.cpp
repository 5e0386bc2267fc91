// Settings files that are not plain writable files: a named pipe in the file's place, and a
// file that may be read but not written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "core/settings_file.h"
#include "core/setup_settings.h"
#include "tests/core/fake_saver_view.h"
#include "tests/core/settings_bytes.h"
#include "tests/core/temp_folder.h"
#include "tests/support/named_pipe.h"

namespace vorl {
namespace {

using testing::Bytes;
using testing::Concat;
using testing::ReadBytes;
using testing::Record;
using testing::WriteBytes;

Bytes Settings(const std::string& mode, const std::string& picture) {
  return Concat({Bytes(100, 0), Record(mode), Record(picture)});
}

// The SettingsFailure that operation throws, without waiting on the pipe.
std::optional<SettingsFailure> FailureWithin(const std::filesystem::path& pipe, std::function<void()> operation) {
  return testing::withoutWaitingOn(pipe, [&]() -> std::optional<SettingsFailure> {
    try {
      operation();
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos) << error.what();
      return error.kind();
    }
    return std::nullopt;
  });
}

TEST(NamedPipeSettings, EveryUseFailsAsAFileThatCannotBeOpenedWithoutWaiting) {
  testing::TempFolder folder;
  const auto pipe = folder.path() / "VORL.INI";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  SettingsFile settings(pipe);
  EXPECT_EQ(FailureWithin(pipe, [&] { settings.checkExists(); }), SettingsFailure::AccessRefused);
  EXPECT_EQ(FailureWithin(pipe, [&] { settings.open(); }), SettingsFailure::AccessRefused);
  // The saver start: the check fails, and so does the fallback's open, which ends the program.
  const testing::StartedRun run = testing::withoutWaitingOn(pipe, [&] { return testing::startRun(settings); });
  EXPECT_NE(run.ended.find("not a regular file"), std::string::npos) << run.ended;
  EXPECT_TRUE(run.shown.empty());
}

// The file made unwritable even to root: bound read-only onto itself where mounting is allowed,
// else (not root) by its mode.
class ReadOnlySettings : public ::testing::Test {
 protected:
  void MakeReadOnly(const Bytes& content) {
    WriteBytes(path, content);
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      bound = true;
      ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
          << std::strerror(errno);
    } else if (geteuid() == 0) {
      GTEST_SKIP() << "root without the right to mount: no way to make a file unwritable";
    } else {
      chmod(path.c_str(), 0444);
    }
    const int fd = open(path.c_str(), O_WRONLY);
    if (fd >= 0) close(fd);
    ASSERT_LT(fd, 0) << "the file is still writable";
  }
  void TearDown() override {
    if (bound) umount2(path.c_str(), MNT_DETACH);
  }

  testing::TempFolder folder;
  std::filesystem::path path = folder.path() / "VORL.INI";
  bool bound = false;
};

TEST_F(ReadOnlySettings, OpensForReadingAndRefusesOnlyTheWrite) {
  MakeReadOnly(Settings("3", "x.bmp"));
  SettingsFile settings(path);
  EXPECT_NO_THROW(settings.checkExists());
  settings.open();
  EXPECT_EQ(settings.readRecord(kModeRecord), "3");
  EXPECT_EQ(settings.readRecord(kPictureRecord), "x.bmp");
  try {
    settings.writeRecord(kModeRecord, "1");
    ADD_FAILURE() << "the write passed";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsFailure::AccessRefused);
  }
  settings.close();
  EXPECT_EQ(ReadBytes(path), Settings("3", "x.bmp"));
}

TEST_F(ReadOnlySettings, ValidRecordsStartTheSaver) {
  MakeReadOnly(Settings("4", "me.bmp"));
  SettingsFile settings(path);
  const testing::StartedRun run = testing::startRun(settings, {"me.bmp"});
  EXPECT_EQ(run.ended, "");
  EXPECT_EQ(run.shown, (std::vector<DisplayKind>{DisplayKind::CustomPicture}));
  EXPECT_EQ(run.loads, (std::vector<std::string>{"me.bmp"}));
}

TEST_F(ReadOnlySettings, OnlyTheFallbackThatMustWriteFails) {
  MakeReadOnly(Settings("4", "missing.bmp"));
  SettingsFile settings(path);
  const testing::StartedRun run = testing::startRun(settings);
  EXPECT_NE(run.ended.find("failure: "), std::string::npos) << "the fallback wrote to a read-only file";
  EXPECT_TRUE(run.shown.empty()) << "the failed box is gone";
  EXPECT_EQ(ReadBytes(path), Settings("4", "missing.bmp"));
}

// The setup dialog reads the file and shows it; only its save has to write, and reports that.
TEST_F(ReadOnlySettings, SetupLoadsAndItsSaveFails) {
  MakeReadOnly(Settings("2", "x.bmp"));
  SettingsFile settings(path);
  EXPECT_EQ(loadSetupChoice(settings), (SetupChoice{DisplayKind::LipsClock, "x.bmp"}));
  try {
    (void)saveSetupChoice(settings, SetupChoice{DisplayKind::Logo, "y.bmp"});
    ADD_FAILURE() << "the save passed";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsFailure::AccessRefused);
  }
  EXPECT_EQ(ReadBytes(path), Settings("2", "x.bmp"));
}

}  // namespace
}  // namespace vorl
