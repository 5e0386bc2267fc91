// A window for the preview tests to draw in, as the system's settings page gives one. Prints the
// handle of the window to draw in, in decimal, then lives until it is closed or its process is
// ended. Arguments, each optional:
//   child      the window to draw in is a STATIC control inside the top-level window, as in the
//              settings page, rather than the top-level window itself;
//   close=MS   the top-level window is destroyed MS milliseconds after the start, and the
//              process lives on for ten seconds more;
//   grow=MS    the window to draw in grows by 60 x 40 pixels MS milliseconds after the start.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kCloseTimer = 1, kGrowTimer = 2;
HWND drawnIn = nullptr;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kCloseTimer) {
    KillTimer(window, kCloseTimer);
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_TIMER && wParam == kGrowTimer) {
    KillTimer(window, kGrowTimer);
    RECT r{};
    GetWindowRect(drawnIn, &r);
    SetWindowPos(drawnIn, nullptr, 0, 0, r.right - r.left + 60, r.bottom - r.top + 40, SWP_NOMOVE | SWP_NOZORDER);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  bool child = false;
  int closeAfter = 0, growAfter = 0;
  for (int i = 1; i < __argc; ++i) {
    const std::string argument = __argv[i];
    if (argument == "child") child = true;
    if (argument.rfind("close=", 0) == 0) closeAfter = std::atoi(argument.c_str() + 6);
    if (argument.rfind("grow=", 0) == 0) growAfter = std::atoi(argument.c_str() + 5);
  }
  WNDCLASSW host{};
  host.lpfnWndProc = procedure;
  host.hInstance = instance;
  host.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  host.lpszClassName = L"VorlPreviewHost";
  RegisterClassW(&host);
  const HWND window =
      CreateWindowExW(0, L"VorlPreviewHost", L"Vorl preview host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100,
                      400, 300, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  // The settings page's preview: a control of a monitor picture's size, inside the page.
  drawnIn = child ? CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 40, 30, 152, 112, window,
                                    nullptr, instance, nullptr)
                  : window;
  if (!drawnIn) return 1;
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(drawnIn)));
  std::fflush(stdout);
  if (closeAfter > 0) SetTimer(window, kCloseTimer, static_cast<UINT>(closeAfter), nullptr);
  if (growAfter > 0) SetTimer(window, kGrowTimer, static_cast<UINT>(growAfter), nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  if (closeAfter > 0) Sleep(10000);  // the window is gone, the process is not
  return 0;
}
