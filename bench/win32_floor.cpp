// The floors of the Windows build, under Wine or on Windows: what showing and moving a saver's
// window costs there before the saver does anything of its own.
//
// Usage: win32_floor window|mover|painter
//   window   a black topmost popup window over the screen, shown at once with a light grey square
//            of the analog clock's size painted in it (its first frame), and a 10 ms timer that
//            does nothing (the system timer at 1 ms, as the saver sets it)
//   mover    the same, the square a child window that every tick moves by one pixel with
//            SetWindowPos, as xlib_mover moves its window
//   painter  the same, the square moved by one pixel every tick by painting it, and black where
//            it was, into the window's own device context, as the saver paints its displays
// Runs until it is ended.
#include <windows.h>  // before mmsystem.h, which builds on it

#include <mmsystem.h>

#include <cstring>

namespace {

constexpr int kWidth = 174;
constexpr int kHeight = 165;
constexpr UINT kIntervalMs = 10;

enum class Kind { Window, Mover, Painter };

struct Floor {
  Kind kind = Kind::Window;
  HWND window = nullptr;
  HWND square = nullptr;  // the mover's
  HDC dc = nullptr;       // the painter's, the window's own
  int x = 0, y = 0, dx = 1, dy = 1;
};
Floor floor_;

RECT squareAt(int x, int y) { return {x, y, x + kWidth, y + kHeight}; }

// Kept out of line, so that a probe on it counts the ticks.
__attribute__((noinline)) void floorTick() {
  if (floor_.kind == Kind::Window) return;
  RECT screen{};
  GetClientRect(floor_.window, &screen);
  if (floor_.x + floor_.dx < 0 || floor_.x + floor_.dx > screen.right - kWidth) floor_.dx = -floor_.dx;
  if (floor_.y + floor_.dy < 0 || floor_.y + floor_.dy > screen.bottom - kHeight) floor_.dy = -floor_.dy;
  const RECT before = squareAt(floor_.x, floor_.y);
  floor_.x += floor_.dx;
  floor_.y += floor_.dy;
  if (floor_.kind == Kind::Mover) {
    SetWindowPos(floor_.square, nullptr, floor_.x, floor_.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  const RECT now = squareAt(floor_.x, floor_.y);
  FillRect(floor_.dc, &before, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  FillRect(floor_.dc, &now, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: floorTick(); return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      if (floor_.kind != Kind::Mover) {
        const RECT square = squareAt(floor_.x, floor_.y);
        FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int) {
  if (std::strcmp(arguments, "mover") == 0) floor_.kind = Kind::Mover;
  if (std::strcmp(arguments, "painter") == 0) floor_.kind = Kind::Painter;
  WNDCLASSW windowClass{};
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = L"VorlFloor";
  RegisterClassW(&windowClass);
  const HWND window = floor_.window = CreateWindowExW(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"VorlFloor", L"floor", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
  floor_.dc = GetDC(window);
  if (floor_.kind == Kind::Mover)
    floor_.square = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_GRAYRECT, 0, 0, kWidth, kHeight,
                                    window, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  timeBeginPeriod(1);
  SetTimer(window, 1, kIntervalMs, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  timeEndPeriod(1);
  return 0;
}
