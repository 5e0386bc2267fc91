// The watcher's rule: when the saver starts by itself after the person's idle time, and when not.
#pragma once

#include <chrono>
#include <optional>

namespace vorl {

// The wait the watcher takes when neither its command line nor the dialog gives one.
inline constexpr std::chrono::seconds kDefaultWatchWait{600};

// A clock that only goes forward, for the times the rule compares.
class SteadyClock {
 public:
  virtual ~SteadyClock() = default;
  virtual std::chrono::steady_clock::time_point now() const = 0;
};

class SystemSteadyClock final : public SteadyClock {
 public:
  std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
};

// Starts the saver as a process of its own; the front end reports its end with saverEnded().
class SaverStarter {
 public:
  virtual ~SaverStarter() = default;
  // False when the process could not be started at all.
  virtual bool startSaver() = 0;
};

// What the watcher asks of the desktop it runs in.
class WatchHost {
 public:
  virtual ~WatchHost() = default;
  // A fresh wait for the person's idle time, measured from their last input; idle() follows once
  // it has passed, resumed() at the next input.
  virtual void armIdle(std::chrono::seconds wait) = 0;
  virtual void disarmIdle() = 0;
  // Whether another saver or a locker covers the screen now.
  virtual bool screenCovered() = 0;
  // The watcher is done: the process ends (a saver it started runs on to its own end).
  virtual void end() = 0;
};

enum class WatchState {
  Waiting,  // armed: the saver starts at the idle notice
  Held,     // the person is idle but the saver may not start; input or the hold's end arms again
  Running,  // the saver it started runs
  Ended,
};

// The rule, driven by the front end's events. Nothing starts while a program inhibits idle,
// while the session is locked, while another saver or locker covers the screen, or again before
// the person has given input since a run that ended on its own (a saver that fails at once would
// otherwise be started again and again while nobody is there).
class WatchRule {
 public:
  WatchRule(WatchHost& host, SaverStarter& starter, const SteadyClock& clock, std::chrono::seconds wait);

  void begin();  // arms the first wait
  void idle();
  void resumed();
  void inhibitedChanged(bool inhibited);
  void lockedChanged(bool locked);
  void saverEnded();
  void setWait(std::chrono::seconds wait);  // applied at once, or after the run that goes on
  void displayGone();
  void stop();

  WatchState state() const { return state_; }
  std::chrono::seconds wait() const { return wait_; }

 private:
  void arm();
  void finish();
  void holdEnded();
  bool heldOff();
  bool endedOnItsOwn() const;

  WatchHost& host_;
  SaverStarter& starter_;
  const SteadyClock& clock_;
  std::chrono::seconds wait_;
  WatchState state_ = WatchState::Waiting;
  bool inhibited_ = false;
  bool locked_ = false;
  // When the last run ended, until input comes after it.
  std::optional<std::chrono::steady_clock::time_point> runEnded_;
};

}  // namespace vorl
