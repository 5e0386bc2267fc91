// The timers of the displays' ticks: one single-shot, precise timer per display, armed as the session asks.
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "core/display_table.h"

namespace vorl {

class TickTimers {
 public:
  // tick is called, on the event loop, when a display's timer fires.
  explicit TickTimers(std::function<void(DisplayKind)> tick) : tick_(std::move(tick)) {}

  // Arms the display's timer; a tick still pending is replaced.
  void schedule(DisplayKind kind, std::chrono::milliseconds delay);
  void stop(DisplayKind kind);
  void stopAll();
  // The display's timer; nothing before its first tick is scheduled.
  const QTimer* timer(DisplayKind kind) const;

 private:
  std::function<void(DisplayKind)> tick_;
  std::map<DisplayKind, std::unique_ptr<QTimer>> timers_;
};

}  // namespace vorl
