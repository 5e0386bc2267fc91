// The watcher's rule: when the saver starts, and what holds it off.
#include "core/watch_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorl {
namespace {

using namespace std::chrono_literals;

class ManualSteadyClock final : public SteadyClock {
 public:
  std::chrono::steady_clock::time_point now() const override { return now_; }
  void advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  std::chrono::steady_clock::time_point now_{};
};

// Records what the rule asks, in order.
class RecordingHost final : public WatchHost, public SaverStarter {
 public:
  void armIdle(std::chrono::seconds wait) override { asked.push_back("arm " + std::to_string(wait.count())); }
  void disarmIdle() override { asked.push_back("disarm"); }
  bool screenCovered() override { return covered; }
  void end() override { asked.push_back("end"); }
  bool startSaver() override {
    asked.push_back("start");
    return starts;
  }

  std::vector<std::string> asked;
  bool covered = false;
  bool starts = true;
};

class WatchRuleTest : public ::testing::Test {
 protected:
  WatchRuleTest() { rule.begin(); }
  // What was asked since the last look.
  std::vector<std::string> asked() { return std::exchange(host.asked, {}); }
  // A run the person ends: they had been away the wait, the saver ran a while, then input.
  void runEndedByInput() {
    rule.idle();
    clock.advance(30s);
    rule.saverEnded();
  }

  RecordingHost host;
  ManualSteadyClock clock;
  WatchRule rule{host, host, clock, 5s};
};

using Asked = std::vector<std::string>;

TEST_F(WatchRuleTest, StartsTheSaverAtTheIdleNoticeAndWaitsAfreshWhenItEnds) {
  EXPECT_EQ(asked(), Asked{"arm 5"});
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Running);
  EXPECT_EQ(asked(), (Asked{"disarm", "start"}));
  rule.idle();
  rule.resumed();
  EXPECT_EQ(asked(), Asked{}) << "the run's own idle and input are not the watcher's";
  clock.advance(40s);
  rule.saverEnded();
  EXPECT_EQ(rule.state(), WatchState::Waiting);
  EXPECT_EQ(asked(), Asked{"arm 5"});
  clock.advance(5s);  // a whole wait after the input that ended the run
  rule.idle();
  EXPECT_EQ(asked(), (Asked{"disarm", "start"}));
}

struct HoldCase {
  const char* name;
  void (*hold)(WatchRule&, RecordingHost&);
  void (*release)(WatchRule&, RecordingHost&);
};

class WatchRuleHoldTest : public WatchRuleTest, public ::testing::WithParamInterface<HoldCase> {};

// Each hold keeps the saver off at the idle notice; its end arms a fresh wait, measured from the
// last input, so a person still away sees the saver then.
TEST_P(WatchRuleHoldTest, HoldsTheSaverOffUntilTheHoldEnds) {
  asked();
  GetParam().hold(rule, host);
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Held);
  EXPECT_EQ(asked(), Asked{}) << "nothing started";
  GetParam().release(rule, host);
  EXPECT_EQ(rule.state(), WatchState::Waiting);
  EXPECT_EQ(asked(), Asked{"arm 5"});
  rule.idle();
  EXPECT_EQ(asked(), (Asked{"disarm", "start"}));
}

INSTANTIATE_TEST_SUITE_P(
    Holds, WatchRuleHoldTest,
    ::testing::Values(HoldCase{"Inhibited", [](WatchRule& r, RecordingHost&) { r.inhibitedChanged(true); },
                               [](WatchRule& r, RecordingHost&) { r.inhibitedChanged(false); }},
                      HoldCase{"Locked", [](WatchRule& r, RecordingHost&) { r.lockedChanged(true); },
                               [](WatchRule& r, RecordingHost&) { r.lockedChanged(false); }},
                      // A cover (a locker, another saver) goes with the person's input, which arms again.
                      HoldCase{"Covered", [](WatchRule&, RecordingHost& h) { h.covered = true; },
                               [](WatchRule& r, RecordingHost& h) {
                                 h.covered = false;
                                 r.resumed();
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatchRuleTest, InputWhileHeldWaitsAgainAndTheHoldStillCounts) {
  rule.inhibitedChanged(true);
  rule.idle();
  asked();
  rule.resumed();
  EXPECT_EQ(asked(), Asked{"arm 5"});
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Held);
  rule.lockedChanged(true);
  rule.inhibitedChanged(false);
  EXPECT_EQ(rule.state(), WatchState::Held) << "still locked";
  EXPECT_EQ(asked(), Asked{});
}

TEST_F(WatchRuleTest, AHoldThatComesAndGoesWhileWaitingChangesNothing) {
  asked();
  rule.inhibitedChanged(true);
  rule.inhibitedChanged(false);
  rule.lockedChanged(true);
  rule.lockedChanged(false);
  EXPECT_EQ(asked(), Asked{});
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Running);
}

TEST_F(WatchRuleTest, ALockDuringARunIsHeldAfterIt) {
  rule.idle();
  rule.lockedChanged(true);
  clock.advance(30s);
  rule.saverEnded();
  clock.advance(5s);
  asked();
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Held);
  EXPECT_EQ(asked(), Asked{});
}

// A saver that ends with nobody at the desk (it failed, or was ended from outside) is not started
// again and again: the idle notice comes at once after such a run, and only input lets it start.
TEST_F(WatchRuleTest, ARunThatEndedOnItsOwnIsNotRepeatedUntilInput) {
  rule.idle();
  clock.advance(200ms);
  rule.saverEnded();
  asked();
  clock.advance(10ms);
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Held);
  EXPECT_EQ(asked(), Asked{});
  rule.resumed();
  clock.advance(5s);
  rule.idle();
  EXPECT_EQ(asked(), (Asked{"arm 5", "disarm", "start"}));
}

TEST_F(WatchRuleTest, ASaverThatCannotStartIsTriedAgainOnlyAfterInput) {
  host.starts = false;
  rule.idle();
  EXPECT_EQ(rule.state(), WatchState::Held);
  host.starts = true;
  asked();
  rule.idle();
  EXPECT_EQ(asked(), Asked{});
  rule.resumed();
  clock.advance(5s);
  rule.idle();
  EXPECT_EQ(asked(), (Asked{"arm 5", "disarm", "start"}));
}

TEST_F(WatchRuleTest, ANewWaitIsArmedAtOnceOrAfterTheRun) {
  rule.setWait(120s);
  EXPECT_EQ(asked(), (Asked{"arm 5", "arm 120"}));
  EXPECT_EQ(rule.wait(), 120s);
  clock.advance(120s);
  rule.idle();
  asked();
  rule.setWait(60s);
  EXPECT_EQ(asked(), Asked{}) << "the run goes on";
  clock.advance(1s);
  rule.saverEnded();
  EXPECT_EQ(asked(), Asked{"arm 60"});
}

TEST_F(WatchRuleTest, ANewWaitWhileHeldArmsIt) {
  rule.inhibitedChanged(true);
  rule.idle();
  asked();
  rule.setWait(7s);
  EXPECT_EQ(rule.state(), WatchState::Waiting);
  EXPECT_EQ(asked(), Asked{"arm 7"});
}

TEST_F(WatchRuleTest, TheDisplayGoneOrAStopEndsTheWatcherOnce) {
  asked();
  rule.displayGone();
  rule.stop();
  rule.idle();
  rule.saverEnded();
  EXPECT_EQ(rule.state(), WatchState::Ended);
  EXPECT_EQ(asked(), (Asked{"disarm", "end"}));
}

TEST_F(WatchRuleTest, AStopDuringARunLeavesTheSaverRunning) {
  rule.idle();
  asked();
  rule.stop();
  EXPECT_EQ(asked(), Asked{"end"});
}

}  // namespace
}  // namespace vorl
