// Measures how many times a second the saver's motion timer fires where it runs (under Wine, or
// on Windows): a 10 ms SetTimer with the system timer at 1 ms, as the saver window sets them.
// Prints the figure; it asserts nothing, timings being the machine's.
#include <windows.h>  // before mmsystem.h, which builds on it

#include <mmsystem.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  constexpr DWORD kSeconds = 3;
  timeBeginPeriod(1);
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, nullptr);
  const DWORD start = GetTickCount();
  long ticks = 0;
  MSG message;
  while (GetTickCount() - start < kSeconds * 1000 && GetMessageW(&message, nullptr, 0, 0) > 0)
    if (message.message == WM_TIMER) ++ticks;
  KillTimer(nullptr, timer);
  timeEndPeriod(1);
  std::printf("%.1f motion ticks a second\n", ticks * 1000.0 / (GetTickCount() - start));
  return 0;
}
