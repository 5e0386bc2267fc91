/*
 * Runs the screen saver's window: it places displays on black, moves them together and ends the
 * program on input. With a parent window it is a preview: the displays get no child windows, are
 * composed into one picture and copied to the parent, and input is ignored. Otherwise each display
 * is a child of a window spanning the virtual screen. Displays added through the show methods live
 * in shown_, and their index there selects their timer. The show methods only start displays; run
 * then starts the motion timer and handles messages, and motion_ holds the one position they
 * share.
 */
#include "win32/saver_window.h"

#include <windows.h>  // before the headers that build on it

#include <mmsystem.h>
#include <windowsx.h>

#include <algorithm>

#include "core/end_program.h"
#include "core/failure.h"
#include "core/keyboard.h"
#include "core/time_of_day.h"

namespace vorl {
namespace {

constexpr UINT_PTR kMotionTimer = 1;
// The last timer number, because it is open-ended: the display at index i in shown_ uses 2 + i, so
// the first has timer 2 and the second timer 3.
constexpr UINT_PTR kFirstDisplayTimer = 2;
constexpr wchar_t kSaverClass[] = L"VorlSaverWindow";
constexpr wchar_t kDisplayClass[] = L"VorlDisplay";

// Turns the list of places into one flag per kind, the form focusedDisplay takes. Order is lost,
// and a kind listed twice just sets its flag again.
ShownDisplays shownOf(const std::vector<FocusableDisplay>& places) {
  ShownDisplays shown;
  for (const FocusableDisplay place : places) {
    if (place == FocusableDisplay::LipsClock) shown.lipsClock = true;
    if (place == FocusableDisplay::ClockFace) shown.analogClock = true;
    if (place == FocusableDisplay::CustomPicture) shown.customPicture = true;
    if (place == FocusableDisplay::Logo) shown.logo = true;
  }
  return shown;
}

}  // namespace

SaverWindow::SaverWindow(HWND parent)
    : parent_(parent), random_(std::make_unique<UniformRandom>(secondsSinceMidnight(SystemClock().now()))) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW saver{};
  saver.lpfnWndProc = windowProcedure;
  saver.hInstance = instance;
  saver.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  saver.lpszClassName = kSaverClass;  // no cursor: the pointer is hidden over the background
  RegisterClassW(&saver);
  WNDCLASSW display{};
  display.lpfnWndProc = displayProcedure;
  display.hInstance = instance;
  display.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  display.lpszClassName = kDisplayClass;
  RegisterClassW(&display);

  if (parent_) {
    // The preview draws into the given window's own surface, which may belong to another
    // process; a hidden window of ours only receives the timers.
    window_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kSaverClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, this);
  } else {
    // One window over the whole virtual screen covers every monitor; the motion keeps to the
    // primary one, whose top-left lies at origin_.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // Where the primary monitor's top-left lies in client coordinates. With a monitor 1920 pixels
    // wide to the left, the virtual screen starts at -1920, so origin_.x is 1920.
    origin_ = {-left, -top};
    window_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kSaverClass, L"Vorl", WS_POPUP, left, top,
                              GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN), nullptr,
                              nullptr, instance, this);
  }
  if (!window_) throw Failure("cannot make the saver window");
}

SaverWindow::~SaverWindow() = default;

void SaverWindow::showAnalogClock() { add(makeAnalogClock()); }
void SaverWindow::showLipsClock() { add(makeLipsClock()); }
void SaverWindow::showLogo() { add(makeLogo()); }

void SaverWindow::showCustomPicture() {
  std::unique_ptr<CustomPictureDisplay> display = makeCustomPicture();
  // Taken before the move below empties the pointer. shown_ owns the display; this only lets
  // loadCustomPicture reach it.
  customPicture_ = display.get();
  add(std::move(display));
}

void SaverWindow::loadCustomPicture(const std::string& path) {
  // Does nothing unless showCustomPicture came first.
  if (customPicture_) customPicture_->load(path);
}

// Takes ownership of the display, gives it a child window at its design position unless this is a
// preview, and sets its first timer from what start returns.
void SaverWindow::add(std::unique_ptr<Display> display) {
  const PixelRect at = twipsToPixels(display->design());
  // The child keeps the display's bare address. That stays valid when shown_ grows, since the
  // vector moves the owning pointers and not the displays themselves.
  const HWND child =
      parent_ ? nullptr
              : CreateWindowExW(0, kDisplayClass, L"", WS_CHILD | WS_VISIBLE, origin_.x + at.left, origin_.y + at.top,
                                at.width, at.height, window_, nullptr, GetModuleHandleW(nullptr), display.get());
  shown_.push_back({std::move(display), child});
  const std::size_t index = shown_.size() - 1;
  schedule(index, shown_[index].display->start(SystemClock().now()));
}

// No delay means no timer, so that display gets no further ticks. A delay of zero or less becomes
// 1 ms.
void SaverWindow::schedule(std::size_t index, std::optional<std::chrono::milliseconds> next) {
  if (next)
    SetTimer(window_, kFirstDisplayTimer + index, static_cast<UINT>(std::max<long long>(next->count(), 1)), nullptr);
}

void SaverWindow::tickDisplay(std::size_t index) {
  // A Windows timer repeats until killed. Stopping it first makes each tick a single one, and
  // schedule sets the next only if the display asks for it.
  KillTimer(window_, kFirstDisplayTimer + index);
  Shown& s = shown_.at(index);
  std::optional<std::chrono::milliseconds> next;
  // Repaints only when tick reports a change. A preview has no child window to invalidate; its
  // next motion step copies the new picture anyway.
  if (s.display->tick(SystemClock().now(), next) && s.window) InvalidateRect(s.window, nullptr, FALSE);
  schedule(index, next);
}

void SaverWindow::moveDisplays() {
  // The motion's range comes from the primary monitor's size, or the preview window's.
  RECT area{};
  GetClientRect(parent_ ? parent_ : window_, &area);
  const int heightPixels = parent_ ? area.bottom : GetSystemMetrics(SM_CYSCREEN);
  const int widthPixels = parent_ ? area.right : GetSystemMetrics(SM_CXSCREEN);
  motionTick(motion_, static_cast<float>(pixelsToTwips(heightPixels)), static_cast<float>(pixelsToTwips(widthPixels)),
             *random_);
  if (parent_) {
    paintPreview(area);
    return;
  }
  // The position in motion_ is relative to the primary monitor. With origin_.x at 1920 and a left
  // of 300 pixels, the child goes to 2220 in the window, which is 300 on the primary monitor.
  for (const Shown& s : shown_)
    SetWindowPos(s.window, nullptr, origin_.x + twipsToPixels(motion_.left), origin_.y + twipsToPixels(motion_.top), 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SaverWindow::paintPreview(const RECT& area) {
  // Composed off screen and copied in one go, so the preview never flickers.
  if (!preview_ || preview_->width() != area.right || preview_->height() != area.bottom)
    preview_ = std::make_unique<GdiPicture>(std::max<LONG>(area.right, 1), std::max<LONG>(area.bottom, 1));
  // Wipes the displays from their previous position; without it they would leave a trail.
  preview_->fill(RGB(0, 0, 0));
  for (const Shown& s : shown_)
    BitBlt(preview_->dc(), twipsToPixels(motion_.left), twipsToPixels(motion_.top), s.display->picture().width(),
           s.display->picture().height(), s.display->picture().dc(), 0, 0, SRCCOPY);
  const HDC dc = GetDC(parent_);
  BitBlt(dc, 0, 0, preview_->width(), preview_->height(), preview_->dc(), 0, 0, SRCCOPY);
  ReleaseDC(parent_, dc);
}

void SaverWindow::onCharacter(char16_t character) {
  // The key belongs to the display that holds the focus; Delete sends no character here.
  std::vector<FocusableDisplay> places;
  for (const Shown& s : shown_) places.push_back(s.display->place());
  const auto focused = focusedDisplay(shownOf(places));
  if (focused && hasKeyHandler(*focused) && isCharacterKey(std::u16string(1, character))) endProgram();
}

void SaverWindow::onClick(UINT message, LPARAM lParam) {
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  if (press) {
    pressedOnBackground_ = true;
    // Capture brings the release here even when the pointer has left the window or lies over a
    // display.
    SetCapture(window_);
    return;
  }
  ReleaseCapture();
  // A click is a press and a release over the window's own surface, not over a display.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT area{};
  GetClientRect(window_, &area);
  // ChildWindowFromPoint returns the window itself only where no child lies under the point.
  // Captured coordinates can fall outside the client area, hence the rectangle test.
  const bool onBackground = PtInRect(&area, at) && ChildWindowFromPoint(window_, at) == window_;
  if (pressedOnBackground_ && onBackground) endProgram();
  pressedOnBackground_ = false;
}

LRESULT SaverWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kMotionTimer)
        moveDisplays();
      else
        tickDisplay(wParam - kFirstDisplayTimer);
      return 0;
    case WM_MOUSEMOVE: {
      if (parent_) return 0;
      const float x = static_cast<float>(pixelsToTwips(GET_X_LPARAM(lParam)));
      const float y = static_cast<float>(pixelsToTwips(GET_Y_LPARAM(lParam)));
      if (pointerTest(pointer_, x, y) == PointerVerdict::Moved) endProgram();
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      if (!parent_) onClick(message, lParam);
      return 0;
    case WM_CHAR:
      if (!parent_) onCharacter(static_cast<char16_t>(wParam));
      return 0;
    case WM_SETCURSOR:
      // A child's default handling offers this message to its parent first. Checking wParam leaves
      // the arrow alone over the displays.
      if (!parent_ && LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window_) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    case WM_DESTROY: endProgram();
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void SaverWindow::run() {
  // Ten milliseconds between moves needs the system timer at its finest for the run.
  timeBeginPeriod(1);
  SetTimer(window_, kMotionTimer, kMotionIntervalMs, nullptr);
  if (!parent_) {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }
  MSG message;
  // Zero means a quit message and -1 an error; either one ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A preview lasts as long as the window it is drawn in; the motion timer wakes it to look.
    if (parent_ && !IsWindow(parent_)) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  timeEndPeriod(1);
  endProgram();
}

LRESULT CALLBACK SaverWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<SaverWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Set here because messages reach handle, which uses window_, before CreateWindowExW returns.
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<SaverWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE find no object yet and take the default handling.
  return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK SaverWindow::displayProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* display = reinterpret_cast<Display*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_PAINT && display) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // The display's picture already holds the finished drawing, so painting is a plain copy.
    BitBlt(dc, 0, 0, display->picture().width(), display->picture().height(), display->picture().dc(), 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    return 0;
  }
  // Reports the background as erased, so nothing is drawn between the old picture and the new one.
  if (message == WM_ERASEBKGND) return TRUE;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vorl
