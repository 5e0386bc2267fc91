// The lock that each sequence holds on the settings file: shared by readers, held alone by a
// writer, kept from the first open to the sequence's end, waited for a bounded time.
#include "core/settings_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "core/saver_start.h"
#include "core/setup_settings.h"
#include "tests/core/fake_saver_view.h"
#include "tests/core/settings_bytes.h"
#include "tests/core/temp_folder.h"

namespace vorl {
namespace {

using namespace std::chrono_literals;
using platform::FileErrorKind;
using platform::LockKind;
using testing::Bytes;
using testing::Concat;
using testing::ReadBytes;
using testing::Record;
using testing::SettingsBytes;
using testing::WriteBytes;

// A lock on the file through a handle of its own, as another program holds one.
class OtherHandle {
 public:
  explicit OtherHandle(const std::filesystem::path& path) {
    EXPECT_FALSE(file_.open(path, platform::File::Access::ReadWrite));
  }
  // Whether the lock can be had at once.
  bool canLock(LockKind kind) {
    const platform::FileError error = lock_.lock(file_, kind, 0ms);
    EXPECT_TRUE(!error || error.kind == FileErrorKind::Locked) << error.reason;
    lock_.release();
    return !error;
  }
  void hold(LockKind kind) { ASSERT_FALSE(lock_.lock(file_, kind, 0ms)); }
  void release() { lock_.release(); }

 private:
  platform::File file_;
  platform::FileLock lock_;
};

class SettingsLockTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(path, SettingsBytes("2", "lips.bmp")); }

  // Runs call on another thread; a call still waiting after ten seconds fails the test.
  template <typename Call>
  auto withinTenSeconds(Call call) {
    auto done = std::async(std::launch::async, std::move(call));
    EXPECT_EQ(done.wait_for(10s), std::future_status::ready) << "the sequence waits for ever";
    return done.get();
  }

  testing::TempFolder folder;
  std::filesystem::path path = folder.path() / "VORL.INI";
  OtherHandle other{path};
};

// The saver start's reads share the file with other readers and keep writers out; once read, the
// file is free again.
TEST_F(SettingsLockTest, ASaverStartSharesTheFileWithReadersAndKeepsWritersOut) {
  SettingsFile settings(path, kNativeTextCodec, 200ms);
  other.hold(LockKind::Shared);
  const SaverChoice choice = withinTenSeconds([&] { return readSaverChoice(settings); });
  EXPECT_EQ(choice.display, displayForModeCode("2")) << "a reader must not keep another reader out";
  other.release();
  other.hold(LockKind::Exclusive);
  try {
    (void)withinTenSeconds([&] { return readSaverChoice(settings); });
    ADD_FAILURE() << "the saver start read while a writer held the file";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsFailure::Locked);
  }
  other.release();
  (void)readSaverChoice(settings);
  EXPECT_TRUE(other.canLock(LockKind::Exclusive)) << "the lock outlived the saver start";
}

// The lock is taken at the first open and kept across the closes inside the sequence, so that
// no writer comes between the check and the reads, or between a close and the next open.
TEST_F(SettingsLockTest, ASequenceHoldsItsLockFromTheFirstOpenToItsEnd) {
  SettingsFile settings(path);
  {
    const SettingsLock lock(settings, SettingsLock::Use::Read);
    EXPECT_TRUE(other.canLock(LockKind::Exclusive)) << "locked before the file was opened";
    settings.checkExists();
    EXPECT_FALSE(other.canLock(LockKind::Exclusive)) << "the check's close ended the lock";
    settings.open();
    EXPECT_EQ(settings.readRecord(kModeRecord), "2");
    settings.close();
    EXPECT_FALSE(other.canLock(LockKind::Exclusive));
  }
  EXPECT_TRUE(other.canLock(LockKind::Exclusive));
  {
    const SettingsLock lock(settings, SettingsLock::Use::Write);
    settings.open();
    EXPECT_FALSE(other.canLock(LockKind::Shared)) << "a reader came in while a writer held the file";
    settings.writeRecord(kModeRecord, "3");
    settings.close();
    EXPECT_FALSE(other.canLock(LockKind::Shared));
  }
  EXPECT_TRUE(other.canLock(LockKind::Shared));
  // Outside any sequence the file is used as before, unlocked.
  settings.open();
  EXPECT_TRUE(other.canLock(LockKind::Exclusive));
  settings.close();
  EXPECT_EQ(ReadBytes(path), SettingsBytes("3", "lips.bmp"));
}

TEST_F(SettingsLockTest, AFailedSequenceReleasesItsLock) {
  WriteBytes(path, Concat({Bytes(100, 0), Bytes{60, 0}}));  // record 3 claims 60 bytes
  SettingsFile settings(path);
  EXPECT_THROW(loadSetupChoice(settings), SettingsError);
  EXPECT_TRUE(other.canLock(LockKind::Exclusive));
}

TEST_F(SettingsLockTest, ASequenceWaitsForAnotherProgramsLockAndThenGoesOn) {
  other.hold(LockKind::Exclusive);
  std::thread releaser([&] {
    std::this_thread::sleep_for(200ms);
    // The other program's save: it writes both records, then lets go.
    SettingsFile writer(path);
    writer.open();
    writer.writeRecord(kModeRecord, "4");
    writer.writeRecord(kPictureRecord, "new.bmp");
    writer.close();
    other.release();
  });
  SettingsFile settings(path);
  const SetupChoice choice = withinTenSeconds([&] { return loadSetupChoice(settings); });
  releaser.join();
  EXPECT_EQ(choice, (SetupChoice{&kCustomPictureRow, "new.bmp"})) << "the load read before the writer let go";
}

struct HeldCase {
  const char* name;
  LockKind held;
  bool saverStartFails;  // a reader waits only for a writer
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldTooLong : public SettingsLockTest, public ::testing::WithParamInterface<HeldCase> {};

// A program that hangs with the file locked: each sequence gives up after its wait, as for a file
// that cannot be opened. The saver start does not write its defaults over a file that is only
// busy: the failure ends it at once.
TEST_P(HeldTooLong, FailsAfterTheWaitAsAFileThatCannotBeOpened) {
  other.hold(GetParam().held);
  SettingsFile settings(path, kNativeTextCodec, 200ms);
  const testing::StartedRun run = withinTenSeconds([&] { return testing::startRun(settings); });
  if (!GetParam().saverStartFails) {
    EXPECT_EQ(run.ended, "");
    EXPECT_EQ(run.shown, (std::vector<DisplayKind>{&kLipsClockRow}));
  } else {
    EXPECT_NE(run.ended.find("failure: "), std::string::npos) << run.ended;
    EXPECT_NE(run.ended.find("locked by another program"), std::string::npos) << run.ended;
    EXPECT_NE(run.ended.find(path.filename().string()), std::string::npos) << run.ended;
    EXPECT_TRUE(run.shown.empty());
  }
  try {
    (void)withinTenSeconds([&] { return saveSetupChoice(settings, SetupChoice{&kLogoRow, "x.bmp"}); });
    ADD_FAILURE() << "the save wrote past another program's lock";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.kind(), SettingsFailure::Locked);
  }
  EXPECT_EQ(ReadBytes(path), SettingsBytes("2", "lips.bmp"));
}

// The other program lets go while a fallback would still wait: the defaults must not replace
// what it saved.
TEST_F(SettingsLockTest, AFileThatIsOnlyBusyIsNotResetToTheDefaults) {
  WriteBytes(path, SettingsBytes("4", "missing.bmp"));
  other.hold(LockKind::Exclusive);
  std::thread releaser([&] {
    std::this_thread::sleep_for(1500ms);
    other.release();
  });
  // The start gives up at 1 s; a fallback that waited again would get the lock at 1.5 s.
  SettingsFile settings(path, kNativeTextCodec, 1000ms);
  const testing::StartedRun run = withinTenSeconds([&] { return testing::startRun(settings); });
  EXPECT_NE(run.ended.find("locked by another program"), std::string::npos)
      << "the saver start read past another program's lock: " << run.ended;
  releaser.join();
  EXPECT_EQ(ReadBytes(path), SettingsBytes("4", "missing.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Locks, HeldTooLong,
                         ::testing::Values(HeldCase{"ByAWriter", LockKind::Exclusive, true},
                                           HeldCase{"ByAReader", LockKind::Shared, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
