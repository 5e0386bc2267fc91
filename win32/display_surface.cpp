/*
 * Keeps a display's picture in memory and lets a child window show it on demand. draw renders into
 * the picture and only marks the changed area; the pixels reach the screen later, when procedure
 * handles WM_PAINT and copies them. The window holds a plain pointer to its surface, so the
 * surface has to stay at one address and takes the window down with it.
 */
#include "win32/display_surface.h"

#include "core/failure.h"
#include "win32/draw_list_renderer.h"

namespace vorl {
namespace {

constexpr wchar_t kDisplayClass[] = L"VorlDisplay";

}  // namespace

DisplaySurface::DisplaySurface(HWND parent, const PixelRect& box) : picture_(box.width, box.height), box_(box) {
  if (!parent) return;
  // Registered once per process. The result is kept, so after a failure each later surface with a
  // parent throws as well.
  static const bool registered = [] {
    WNDCLASSW display{};
    display.lpfnWndProc = &DisplaySurface::procedure;
    display.hInstance = GetModuleHandleW(nullptr);
    display.hCursor = LoadCursorW(nullptr, IDC_ARROW);  // the ordinary pointer over a display
    display.lpszClassName = kDisplayClass;
    return RegisterClassW(&display) != 0;
  }();
  if (registered)
    window_ = CreateWindowExW(0, kDisplayClass, L"", WS_CHILD | WS_CLIPSIBLINGS, box.left, box.top, box.width,
                              box.height, parent, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) throw Failure("cannot make a display's window");
  // In front of the displays shown before it.
  SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// The window goes first, while picture_ still exists for messages sent during its destruction.
DisplaySurface::~DisplaySurface() {
  if (window_) DestroyWindow(window_);
}

void DisplaySurface::draw(const PixelRect& area, const DrawList& list, const PictureStore& pictures) {
  renderDrawList(picture_.pixels(), list, area, pictures);
  if (!window_) return;
  // The ends are exclusive: left 10 and width 30 give right 40, the last column being 39.
  const RECT changed{area.left, area.top, area.left + area.width, area.top + area.height};
  InvalidateRect(window_, &changed, FALSE);
}

void DisplaySurface::moveTo(PixelPoint topLeft) {
  box_.left = topLeft.x;
  box_.top = topLeft.y;
  if (window_) SetWindowPos(window_, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK DisplaySurface::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The surface's address arrives here from CreateWindowExW; a message that finds none stored gets
  // the default handling.
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  const auto* self = reinterpret_cast<const DisplaySurface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      const RECT& r = paint.rcPaint;
      // The picture has the window's size, so the same coordinates serve as source and
      // destination.
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, self->picture_.dc(), r.left, r.top, SRCCOPY);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND: return TRUE;  // every pixel is painted
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vorl
