// The floor for a hidden saver: a process that wakes every 10 ms and does nothing else. What it
// costs is what a 100 Hz timer alone costs on this machine, before any drawing or event loop.
//
// Usage: timer_floor [seconds]   (runs until killed, or for the given time)
#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

// Out of line so that a uprobe on it counts the wake-ups.
__attribute__((noinline)) void FloorTick(long& count) {
  ++count;
  __asm__ volatile("" ::: "memory");
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  const long long end = (next.tv_sec + static_cast<long long>(seconds)) * 1'000'000'000LL + next.tv_nsec;
  long count = 0;
  for (;;) {
    next.tv_nsec += 10'000'000;
    if (next.tv_nsec >= 1'000'000'000) {
      next.tv_nsec -= 1'000'000'000;
      ++next.tv_sec;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
    }
    FloorTick(count);
    if (seconds > 0 && next.tv_sec * 1'000'000'000LL + next.tv_nsec >= end) break;
  }
  return 0;
}
