// Settings files that are not plain writable files: a named pipe in the file's place, a file
// that may be read but not written, a file-size limit that stops a write part of the way, and a
// lock held by another process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "core/settings_file.h"
#include "core/settings_lock.h"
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
using testing::SettingsBytes;
using testing::WriteBytes;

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
  MakeReadOnly(SettingsBytes("3", "x.bmp"));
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
  EXPECT_EQ(ReadBytes(path), SettingsBytes("3", "x.bmp"));
}

TEST_F(ReadOnlySettings, ValidRecordsStartTheSaver) {
  MakeReadOnly(SettingsBytes("4", "me.bmp"));
  SettingsFile settings(path);
  const testing::StartedRun run = testing::startRun(settings, {"me.bmp"});
  EXPECT_EQ(run.ended, "");
  EXPECT_EQ(run.shown, (std::vector<DisplayKind>{&kCustomPictureRow}));
  EXPECT_EQ(run.loads, (std::vector<std::string>{"me.bmp"}));
}

TEST_F(ReadOnlySettings, OnlyTheFallbackThatMustWriteFails) {
  MakeReadOnly(SettingsBytes("4", "missing.bmp"));
  SettingsFile settings(path);
  const testing::StartedRun run = testing::startRun(settings);
  EXPECT_NE(run.ended.find("failure: "), std::string::npos) << "the fallback wrote to a read-only file";
  EXPECT_TRUE(run.shown.empty()) << "the failed box is gone";
  EXPECT_EQ(ReadBytes(path), SettingsBytes("4", "missing.bmp"));
}

// The setup dialog reads the file and shows it; only its save has to write, and reports that.
TEST_F(ReadOnlySettings, SetupLoadsAndItsSaveFails) {
  MakeReadOnly(SettingsBytes("2", "x.bmp"));
  SettingsFile settings(path);
  EXPECT_EQ(loadSetupChoice(settings), (SetupChoice{&kLipsClockRow, "x.bmp"}));
  try {
    (void)saveSetupChoice(settings, SetupChoice{&kLogoRow, "y.bmp"});
    ADD_FAILURE() << "the save passed";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsFailure::AccessRefused);
  }
  EXPECT_EQ(ReadBytes(path), SettingsBytes("2", "x.bmp"));
}

// A file-size limit (`ulimit -f`) that ends within record 4: the write stops part of the way,
// which must neither end the program with SIGXFSZ nor leave the record torn.
class FileSizeLimit : public ::testing::Test {
 protected:
  static constexpr rlim_t kLimit = 160;  // bytes: records 1 to 3 and 10 bytes of record 4
  void SetUp() override { ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0); }
  // From here on, until the test ends; the test's own files are written before.
  void Limit() {
    rlimit limited = before;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  void TearDown() override { setrlimit(RLIMIT_FSIZE, &before); }

  // The failure that a saver start ends with, after checking that it names the limit.
  static std::string RunFailure(SettingsFile& settings) {
    const testing::StartedRun run = testing::startRun(settings);
    EXPECT_NE(run.ended.find(std::strerror(EFBIG)), std::string::npos) << run.ended;
    return run.ended;
  }

  // The failure that operation throws, after checking that it names the limit.
  static std::optional<SettingsError> FailureOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const SettingsError& error) {
      EXPECT_NE(std::string(error.what()).find(std::strerror(EFBIG)), std::string::npos) << error.what();
      return error;
    }
    return std::nullopt;
  }

  rlimit before{};
  testing::TempFolder folder;
  std::filesystem::path path = folder.path() / "VORL.INI";
};

TEST_F(FileSizeLimit, TheDefaultsOfAFirstRunFailAtRecordFourAndAddNothingOfIt) {
  Limit();
  SettingsFile settings(path);
  const std::string failure = RunFailure(settings);
  ASSERT_NE(failure, "") << "the defaults were written past the limit";
  EXPECT_NE(failure.find("record 4"), std::string::npos) << failure;
  // Record 3 was written whole before; of record 4 nothing stays.
  EXPECT_EQ(ReadBytes(path), Concat({Bytes(100, 0), Record("1")}));
}

TEST_F(FileSizeLimit, ARecordThatCannotBeRewrittenWholeStaysAsItWas) {
  WriteBytes(path, SettingsBytes("4", "missing.bmp"));
  Limit();
  SettingsFile settings(path);
  ASSERT_NE(RunFailure(settings), "");
  EXPECT_EQ(ReadBytes(path), SettingsBytes("1", "missing.bmp"));
  const auto save = FailureOf([&] { (void)saveSetupChoice(settings, SetupChoice{&kLipsClockRow, "lips.bmp"}); });
  ASSERT_TRUE(save);
  EXPECT_EQ(ReadBytes(path), SettingsBytes("2", "missing.bmp"));
}

// The lock of another process, which hangs: the saver start gives up after its wait.
TEST(LockedSettings, ALockHeldByAHungProcessEndsTheWait) {
  testing::TempFolder folder;
  const auto path = folder.path() / "VORL.INI";
  WriteBytes(path, SettingsBytes("4", "me.bmp"));
  int ready[2], hold[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(hold), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    close(hold[1]);
    // A dialog that saves and hangs halfway: it holds the lock until the test lets it go.
    SettingsFile settings(path);
    SettingsLock lock(settings, SettingsLock::Use::Write);
    settings.open();
    settings.writeRecord(kModeRecord, "2");
    char byte = 0;
    (void)!write(ready[1], &byte, 1);
    (void)!read(hold[0], &byte, 1);
    _exit(0);
  }
  close(ready[1]);
  close(hold[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  SettingsFile settings(path, kNativeTextCodec, std::chrono::milliseconds(300));
  const testing::StartedRun locked = testing::startRun(settings, {"me.bmp"});
  EXPECT_NE(locked.ended.find("locked by another program"), std::string::npos)
      << "the saver start read past the other process's lock: " << locked.ended;
  close(hold[1]);
  int status = 0;
  waitpid(child, &status, 0);
  // Once the other process is gone, the same saver start reads what it left.
  const testing::StartedRun after = testing::startRun(settings, {"me.bmp"});
  EXPECT_EQ(after.ended, "");
  EXPECT_EQ(after.shown, (std::vector<DisplayKind>{&kLipsClockRow}));
}

}  // namespace
}  // namespace vorl
