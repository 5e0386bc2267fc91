// A window for the preview tests to draw in, as the system's settings page gives one: prints its
// handle in decimal, then lives until it is closed or its process is ended.
#include <windows.h>

#include <cstdint>
#include <cstdio>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW host{};
  host.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
  };
  host.hInstance = instance;
  host.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  host.lpszClassName = L"VorlPreviewHost";
  RegisterClassW(&host);
  const HWND window =
      CreateWindowExW(0, L"VorlPreviewHost", L"Vorl preview host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100,
                      400, 300, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
