// Prints, for the tests, where the visible top-level window of the title given lies, in the
// system's device pixels: "window LEFT TOP RIGHT BOTTOM" for its outer rectangle, "client LEFT
// TOP RIGHT BOTTOM" for its client area on the screen, then "child LEFT TOP RIGHT BOTTOM" on the
// screen for each of its child windows. Ends with status 1
// when there is no such window.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  if (IsWindowVisible(window) && search.title == title) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

void print(const char* what, const RECT& r) {
  std::printf("%s %ld %ld %ld %ld\n", what, r.left, r.top, r.right, r.bottom);
}

BOOL CALLBACK printChild(HWND child, LPARAM) {
  RECT r{};
  GetWindowRect(child, &r);
  print("child", r);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  // Device pixels, as the program itself sees them, whatever the screen's resolution.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
      SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE) || SetProcessDPIAware();
  if (argc != 2) return 2;
  Search search;
  const std::string title = argv[1];
  search.title.assign(title.begin(), title.end());
  EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 1;
  RECT outer{};
  GetWindowRect(search.found, &outer);
  print("window", outer);
  RECT client{};
  GetClientRect(search.found, &client);
  MapWindowPoints(search.found, nullptr, reinterpret_cast<POINT*>(&client), 2);
  print("client", client);
  EnumChildWindows(search.found, printChild, 0);
  return 0;
}
