/*
 * Answers resolution questions through functions looked up at run time, falling back step by step
 * to calls that need no lookup. The pointers are found once, on first use, and shared by the
 * queries here; a null pointer means the function is missing. A window's query falls back to its
 * monitor's, and that one to the screen's, which ends at kStandardDpi, so no query returns zero.
 */
#include "win32/window_dpi.h"

#include <shellscalingapi.h>

#include <cstdlib>
#include <cstring>

namespace vorl {
namespace {

using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

struct DpiFunctions {
  GetDpiForMonitorFunction forMonitor = nullptr;
  GetDpiForWindowFunction forWindow = nullptr;
  AdjustWindowRectExForDpiFunction adjustForDpi = nullptr;
};

template <typename Function>
Function lookUp(HMODULE module, const char* name) {
  if (!module) return nullptr;
  // The usual way to a function found at run time: its address as the function's type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

bool hiddenForTests() {
  const char* hide = std::getenv("VORL_HIDE_DPI_FUNCTIONS");
  return hide && std::strcmp(hide, "1") == 0;
}

const DpiFunctions& functions() {
  // Runs once, at the first call, so a later change to the environment variable has no effect.
  static const DpiFunctions found = [] {
    DpiFunctions f;
    if (hiddenForTests()) return f;
    // user32 is loaded already; shcore only where it exists (Windows 8.1 on), from the system's folder.
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    // The module stays loaded because forMonitor points into it for as long as the program runs.
    const HMODULE shell = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    f.forMonitor = lookUp<GetDpiForMonitorFunction>(shell, "GetDpiForMonitor");
    f.forWindow = lookUp<GetDpiForWindowFunction>(user, "GetDpiForWindow");
    f.adjustForDpi = lookUp<AdjustWindowRectExForDpiFunction>(user, "AdjustWindowRectExForDpi");
    return f;
  }();
  return found;
}

}  // namespace

UINT systemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kStandardDpi;
}

UINT monitorDpi(HMONITOR monitor) {
  UINT x = 0, y = 0;
  if (functions().forMonitor && monitor && SUCCEEDED(functions().forMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) &&
      x > 0)
    return x;
  return systemDpi();
}

UINT windowDpi(HWND window) {
  if (functions().forWindow) {
    // Zero signals failure, for example for an invalid window handle, and moves on to the monitor.
    if (const UINT dpi = functions().forWindow(window); dpi > 0) return dpi;
  }
  return monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

SIZE outerSizeAt(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi) {
  // Adjusting grows the rectangle outwards from the client area, so left and top can go negative
  // and the size must come from differences: a 400 by 300 client area with 8 pixel borders and 31
  // pixels on top becomes -8, -31, 408, 308, thus 416 by 339.
  RECT frame{0, 0, client.cx, client.cy};
  // Before Windows 10 1607 a frame has the system's resolution on every monitor.
  if (!functions().adjustForDpi || !functions().adjustForDpi(&frame, style, FALSE, extendedStyle, dpi))
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace vorl
