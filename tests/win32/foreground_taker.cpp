// A program that takes the foreground from whatever holds it, as one that is slow to start
// does when its window shows at last: a small window that makes itself the foreground window
// once ("once") or every 50 ms ("always"), printing "taken" once it holds it, then lives until
// its process is ended.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr UINT_PTR kTakeTimer = 1;
bool always = false;
bool told = false;

void take(HWND window) {
  SetForegroundWindow(window);
  SetFocus(window);
  if (!told && GetForegroundWindow() == window) {
    told = true;
    std::printf("taken\n");
    std::fflush(stdout);
  }
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kTakeTimer) {
    take(window);
    if (!always) KillTimer(window, kTakeTimer);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  always = __argc > 1 && std::strcmp(__argv[1], "always") == 0;
  WNDCLASSW taker{};
  taker.lpfnWndProc = procedure;
  taker.hInstance = instance;
  taker.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  taker.lpszClassName = L"VorlForegroundTaker";
  RegisterClassW(&taker);
  const HWND window = CreateWindowExW(0, L"VorlForegroundTaker", L"Vorl foreground taker", WS_POPUP | WS_VISIBLE, 10,
                                      10, 100, 100, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SetTimer(window, kTakeTimer, 50, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
