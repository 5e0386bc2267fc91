// The resolution of monitors and windows, on every Windows the program starts on.
#pragma once

#include <windows.h>

namespace vorl {

inline constexpr UINT kStandardDpi = 96;

// The functions that tell a monitor's or a window's own resolution came with Windows 8.1
// (GetDpiForMonitor) and Windows 10 1607 (GetDpiForWindow, AdjustWindowRectExForDpi). They are
// looked up when first needed; where they are missing, every window is at the system's
// resolution, which is what Windows before 8.1 gives a program that asks for it.
//
// For tests: with VORL_HIDE_DPI_FUNCTIONS set to 1 in the environment the program takes them as
// missing, as on Windows 7.

// The resolution the system runs at, the same for every monitor.
UINT systemDpi();
// A monitor's resolution, its effective one where the system tells it.
UINT monitorDpi(HMONITOR monitor);
// A window's resolution: its own, else its monitor's, else the system's.
UINT windowDpi(HWND window);
// The outer size of a window of the style with the client area given, its frame at the resolution.
SIZE outerSizeAt(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi);

}  // namespace vorl
