// The watcher's autostart entry: what the dialog writes, and what it and the watcher read back.
#include "core/watch_autostart.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/failure.h"
#include "tests/core/temp_folder.h"

namespace vorl {
namespace {

using namespace std::chrono_literals;

// Checks the desktop entry's text in both directions: watchAutostartEntry builds it from a program
// path and a wait, autostartWait gets the wait back out, and watchChoiceOf turns it into an on/off
// state with minutes. The last tests take that text through a real file, which saveWatchChoice
// writes or removes and readWatchAutostart returns, or nothing if there is none. Entries made by
// hand put their command on the Exec line with further keys after it in the same group, which
// allows commands that the program itself would not write.
std::string entryRunning(const std::string& exec, const std::string& more = "") {
  return "[Desktop Entry]\nType=Application\nName=Vorl\nExec=" + exec + "\n" + more;
}

TEST(WatchAutostartEntry, RunsTheProgramWithTheWaitAndReadsBack) {
  const std::string entry = watchAutostartEntry("/usr/bin/vorl", 300s);
  // The line breaks on both sides pin the whole line, so nothing may stand before the key or after
  // the wait.
  EXPECT_NE(entry.find("\nExec=/usr/bin/vorl --watch 300\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(entry.find("\nComment=Starts the screen saver after 5 minutes without input\n"), std::string::npos);
  // The comment's unit follows the wait: 300 seconds read as 5 minutes, 60 as a singular minute,
  // and 90, which is no whole number of minutes, stays in seconds.
  EXPECT_NE(watchAutostartEntry("vorl", 60s).find("after 1 minute without"), std::string::npos);
  EXPECT_NE(watchAutostartEntry("vorl", 90s).find("after 90 seconds without"), std::string::npos);
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n"));
  EXPECT_EQ(autostartWait(entry), 300s);
}

// A path with blanks, quotes, dollars, backslashes and per cent signs is quoted and escaped as
// desktop entries ask, and comes back whole.
TEST(WatchAutostartEntry, QuotesAProgramPathThatNeedsIt) {
  const std::string entry = watchAutostartEntry("/opt/my vorl/$x \"q\" 100%\\bin/vorl", 60s);
  // Two layers of escaping add up. Quoting puts a backslash before each dollar, quote and
  // backslash, and the entry's string format then doubles every backslash. So $ gets two in front
  // of it, and the path's single backslash ends up as four. The per cent sign is doubled because a
  // single one would start a field code.
  EXPECT_NE(entry.find("Exec=\"/opt/my vorl/\\\\$x \\\\\"q\\\\\" 100%%\\\\\\\\bin/vorl\" --watch 60\n"),
            std::string::npos)
      << entry;
  EXPECT_EQ(autostartWait(entry), 60s);
}

struct WaitCase {
  const char* name;
  std::string entry;
  std::optional<std::chrono::seconds> wait;
};

class AutostartWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(AutostartWaitTest, IsTheWatchersWaitOrNothing) { EXPECT_EQ(autostartWait(GetParam().entry), GetParam().wait); }

// A wait counts only if the entry is enabled and its command is the watcher's from start to end.
// Hidden=true or GNOME's key set to false switches off an otherwise good command, a wait of 0 or a
// further word after it voids the command, and an Exec line in another group is ignored. Blanks
// around the equals sign and carriage returns do no harm.
INSTANTIATE_TEST_SUITE_P(
    Entries, AutostartWaitTest,
    ::testing::Values(
        WaitCase{"ByHand", entryRunning("vorl --watch 90"), 90s},
        WaitCase{"WithoutAWait", entryRunning("vorl --watch"), kDefaultWatchWait},
        WaitCase{"QuotedProgram", entryRunning("\"/home/a b/vorl\" --watch 120"), 120s},
        WaitCase{"BlanksAroundTheKey", "[Desktop Entry]\nExec = vorl --watch 45\n", 45s},
        WaitCase{"CarriageReturns", "[Desktop Entry]\r\nExec=vorl --watch 45\r\n", 45s},
        WaitCase{"Hidden", entryRunning("vorl --watch 90", "Hidden=true\n"), std::nullopt},
        WaitCase{"TurnedOffByGnome", entryRunning("vorl --watch 90", "X-GNOME-Autostart-enabled=false\n"),
                 std::nullopt},
        WaitCase{"TurnedOnByGnome", entryRunning("vorl --watch 90", "X-GNOME-Autostart-enabled=true\n"), 90s},
        WaitCase{"NotTheWatcher", entryRunning("vorl /s"), std::nullopt},
        WaitCase{"ABadWait", entryRunning("vorl --watch 0"), std::nullopt},
        WaitCase{"MoreAfterTheWait", entryRunning("vorl --watch 90 /s"), std::nullopt},
        WaitCase{"NoCommand", "[Desktop Entry]\nType=Application\n", std::nullopt},
        WaitCase{"ExecInAnotherGroup", "[Desktop Entry]\nType=Application\n[Desktop Action x]\nExec=vorl --watch 9\n",
                 std::nullopt},
        WaitCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Seconds round to the nearest minute, a half upwards, and are then held between 1 and 99: 89
// gives 1, 90 gives 2, 5 would round to 0 and is raised to 1, and 86400 is 1440 minutes, cut to
// 99.
TEST(WatchChoiceOf, ShowsTheWaitInWholeMinutesWithinTheBox) {
  EXPECT_EQ(watchChoiceOf(std::nullopt), (WatchChoice{false, 10}));
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 300")), (WatchChoice{true, 5}));
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 89")), (WatchChoice{true, 1}));
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 90")), (WatchChoice{true, 2}));
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 5")), (WatchChoice{true, 1}));
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 86400")), (WatchChoice{true, 99}));
  // A disabled entry counts like a missing one: its 90 seconds are dropped and the box shows the
  // default of 10.
  EXPECT_EQ(watchChoiceOf(entryRunning("vorl --watch 90", "Hidden=true\n")), (WatchChoice{false, 10}));
}

TEST(SaveWatchChoice, WritesTheEntryInAFolderItMakesAndRemovesItWhenOff) {
  const testing::TempFolder folder;
  // Neither config nor autostart exists yet, so the save has to make two levels of folders.
  const auto entry = folder.path() / "config" / "autostart" / kWatchAutostartFileName;
  EXPECT_EQ(readWatchAutostart(entry), std::nullopt);
  saveWatchChoice(entry, {true, 7}, "/usr/bin/vorl");
  // ASSERT ends the test here if nothing was read; the dereference below needs a value.
  ASSERT_TRUE(readWatchAutostart(entry));
  EXPECT_EQ(watchChoiceOf(readWatchAutostart(entry)), (WatchChoice{true, 7}));
  EXPECT_EQ(autostartWait(*readWatchAutostart(entry)), 420s);
  // No file with this suffix may stay beside the entry once the save has returned.
  EXPECT_FALSE(std::filesystem::exists(entry.string() + ".new"));
  // This save meets an existing entry and must replace it.
  saveWatchChoice(entry, {true, 99}, "/usr/bin/vorl");
  EXPECT_EQ(watchChoiceOf(readWatchAutostart(entry)), (WatchChoice{true, 99}));
  saveWatchChoice(entry, {false, 99}, "/usr/bin/vorl");
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_NO_THROW(saveWatchChoice(entry, {false, 5}, "/usr/bin/vorl")) << "off when already off";
}

TEST(SaveWatchChoice, AFolderThatCannotBeMadeIsAFailureThatNamesTheEntry) {
  const testing::TempFolder folder;
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // save tries to make a folder of the same name.
  std::ofstream(folder.path() / "autostart") << "a file where the folder would be";
  const auto entry = folder.path() / "autostart" / kWatchAutostartFileName;
  try {
    saveWatchChoice(entry, {true, 5}, "/usr/bin/vorl");
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("autostart"), std::string::npos) << failure.what();
  }
}

}  // namespace
}  // namespace vorl
