// Taking a lock that another program may hold: tried again, with growing pauses, until a deadline.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/platform/file.h"

namespace vorl::platform {

enum class LockAttempt { Taken, Busy, Failed };

// Calls tryOnce until it answers Taken or Failed, or until wait has passed while it answered
// Busy. The pauses between tries are short at first, since locks are held for the few reads or
// writes of one sequence, and never long enough to keep a freed lock waiting.
template <typename TryOnce>
LockAttempt retryLock(std::chrono::milliseconds wait, TryOnce tryOnce) {
  constexpr auto kFirstPause = std::chrono::milliseconds(1);
  constexpr auto kLongestPause = std::chrono::milliseconds(16);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto pause = kFirstPause;
  for (;;) {
    const LockAttempt attempt = tryOnce();
    if (attempt != LockAttempt::Busy) return attempt;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return LockAttempt::Busy;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, kLongestPause);
  }
}

inline FileError lockedByAnotherProgram() { return {FileErrorKind::Locked, "it is locked by another program"}; }

}  // namespace vorl::platform
