/*
 * Keeps one reusable timer per display kind, created at the first schedule and kept when stopped,
 * so later schedules only restart it.
 */
#include "qt/session/tick_timers.h"

namespace vorl {

void TickTimers::schedule(DisplayKind kind, std::chrono::milliseconds delay) {
  std::unique_ptr<QTimer>& timer = timers_[kind];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The callback captures this, so the object must stay at its address while timers exist.
    QObject::connect(timer.get(), &QTimer::timeout, [this, kind] { tick_(kind); });
  }
  timer->start(delay);
}

void TickTimers::stop(DisplayKind kind) {
  // A kind never scheduled has no timer, and stopping it does nothing.
  if (const auto found = timers_.find(kind); found != timers_.end()) found->second->stop();
}

void TickTimers::stopAll() {
  for (auto& [kind, timer] : timers_) timer->stop();
}

const QTimer* TickTimers::timer(DisplayKind kind) const {
  const auto found = timers_.find(kind);
  return found == timers_.end() ? nullptr : found->second.get();
}

}  // namespace vorl
