#include "core/watch_rule.h"

namespace vorl {

WatchRule::WatchRule(WatchHost& host, SaverStarter& starter, const SteadyClock& clock, std::chrono::seconds wait)
    : host_(host), starter_(starter), clock_(clock), wait_(wait) {}

void WatchRule::begin() { arm(); }

void WatchRule::arm() {
  state_ = WatchState::Waiting;
  host_.armIdle(wait_);
}

// A run the person ended gave input at its end, so the next idle notice comes a whole wait after
// it; one that comes much sooner means nobody touched anything since the run began.
bool WatchRule::endedOnItsOwn() const { return runEnded_ && clock_.now() - *runEnded_ < wait_ / 2; }

bool WatchRule::heldOff() { return inhibited_ || locked_ || endedOnItsOwn() || host_.screenCovered(); }

void WatchRule::idle() {
  if (state_ != WatchState::Waiting) return;
  if (heldOff()) {
    state_ = WatchState::Held;
    return;
  }
  host_.disarmIdle();
  runEnded_.reset();
  if (!starter_.startSaver()) {
    // Not tried again until the person comes back.
    runEnded_ = clock_.now();
    state_ = WatchState::Held;
    return;
  }
  state_ = WatchState::Running;
}

void WatchRule::resumed() {
  if (state_ == WatchState::Running || state_ == WatchState::Ended) return;
  runEnded_.reset();
  arm();
}

void WatchRule::inhibitedChanged(bool inhibited) {
  inhibited_ = inhibited;
  if (!inhibited) holdEnded();
}

void WatchRule::lockedChanged(bool locked) {
  locked_ = locked;
  if (!locked) holdEnded();
}

// A fresh wait once nothing holds the saver off any more.
void WatchRule::holdEnded() {
  if (state_ == WatchState::Held && !inhibited_ && !locked_) arm();
}

void WatchRule::saverEnded() {
  if (state_ != WatchState::Running) return;
  runEnded_ = clock_.now();
  arm();
}

void WatchRule::setWait(std::chrono::seconds wait) {
  wait_ = wait;
  if (state_ == WatchState::Waiting || state_ == WatchState::Held) arm();
}

void WatchRule::displayGone() { finish(); }

void WatchRule::stop() { finish(); }

void WatchRule::finish() {
  if (state_ == WatchState::Ended) return;
  if (state_ != WatchState::Running) host_.disarmIdle();
  state_ = WatchState::Ended;
  host_.end();
}

}  // namespace vorl
