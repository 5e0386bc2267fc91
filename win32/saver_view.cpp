#include "win32/saver_view.h"

#include <windows.h>  // before the headers that build on it

#include <mmsystem.h>
#include <windowsx.h>

#include <algorithm>
#include <thread>

#include "core/end_program.h"
#include "core/failure.h"
#include "core/motion.h"
#include "win32/gdi_picture.h"
#include "win32/picture_decoding.h"
#include "win32/program_pictures.h"
#include "win32/window_dpi.h"

namespace vorl {
namespace {

constexpr UINT_PTR kMotionTimer = 1;
constexpr UINT_PTR kScreensTimer = 2;
constexpr UINT_PTR kFirstDisplayTimer = 3;  // then one for each kind of display
// The system tells of changed monitors (WM_DISPLAYCHANGE, WM_DPICHANGED); Wine does not always,
// so the monitors are also looked at again this often. The same monitors again change nothing.
constexpr UINT kScreensCheckMs = 1000;
constexpr UINT kPictureLoaded = WM_APP + 1;
constexpr wchar_t kSaverClass[] = L"VorlSaverWindow";

UINT_PTR tickTimer(DisplayKind kind) { return kFirstDisplayTimer + displayIndex(kind); }

struct Monitors {
  std::vector<PixelRect> screens;
  std::size_t primary = 0;
  double ratio = 1;
};

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& monitors = *reinterpret_cast<Monitors*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const RECT& r = info.rcMonitor;
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    monitors.primary = monitors.screens.size();
    // The displays drift on the primary monitor, at its scale.
    monitors.ratio = static_cast<double>(monitorDpi(monitor)) / kStandardDpi;
  }
  monitors.screens.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
  return TRUE;
}

PixelPoint pointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

RECT rectOf(const PixelRect& box) { return {box.left, box.top, box.left + box.width, box.top + box.height}; }

// The pixels, rows from the top, at the box of the device context.
void showPixels(HDC dc, const PixelRect& box, const PixelImage& picture) {
  const BITMAPINFO info = pixelsBitmapInfo(picture.width, picture.height);
  SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(picture.width), static_cast<DWORD>(picture.height), 0, 0,
                    0, static_cast<UINT>(picture.height), picture.pixels.data(), &info, DIB_RGB_COLORS);
}

bool isInput(UINT message) { return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CHAR; }

SIZE clientSize(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return {area.right - area.left, area.bottom - area.top};
}

}  // namespace

Win32SaverView::~Win32SaverView() {
  if (motionRunning_) timeEndPeriod(1);
}

void Win32SaverView::makeWindow(HWND host) {
  static const bool registered = [] {
    WNDCLASSW saver{};
    // A window of its own device context: the displays are painted into it on every step.
    saver.style = CS_OWNDC;
    saver.lpfnWndProc = &Win32SaverView::procedure;
    saver.hInstance = GetModuleHandleW(nullptr);
    saver.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    saver.lpszClassName = kSaverClass;  // no pointer: it is hidden over the black
    return RegisterClassW(&saver) != 0;
  }();
  if (registered) {
    // In a host, a child window of its client area's size: the system paints, clips and moves it
    // with the host, and takes it away when the host goes.
    const SIZE inside = host ? clientSize(host) : SIZE{1, 1};
    window_ = host ? CreateWindowExW(0, kSaverClass, L"Vorl", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, inside.cx,
                                     inside.cy, host, nullptr, GetModuleHandleW(nullptr), this)
                   : CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kSaverClass, L"Vorl", WS_POPUP, 0, 0, 1, 1,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), this);
  }
  if (!window_) throw Failure("cannot make the saver window");
  dc_ = GetDC(window_);
}

void Win32SaverView::startMotion() {
  // Ten milliseconds between moves needs the system timer at its finest for the run.
  timeBeginPeriod(1);
  motionRunning_ = true;
  SetTimer(window_, kMotionTimer, kMotionIntervalMs, nullptr);
}

void Win32SaverView::followScreens() {
  makeWindow(nullptr);
  startMotion();
  readScreens();
  SetTimer(window_, kScreensTimer, kScreensCheckMs, nullptr);
}

void Win32SaverView::readScreens() {
  Monitors monitors;
  EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
  session_->setScreens(monitors.screens, monitors.primary, monitors.ratio);
}

void Win32SaverView::drawInto(HWND host) {
  host_ = host;
  DWORD hostProcessId = 0;
  GetWindowThreadProcessId(host, &hostProcessId);
  // The preview ends with the program whose window it lies in, watched from a thread of its own:
  // a child window shares its input with the host's, and under Wine the run's thread waits for
  // ever once the host's thread is gone.
  if (const HANDLE hostProcess = OpenProcess(SYNCHRONIZE, FALSE, hostProcessId)) {
    std::thread([hostProcess] {
      WaitForSingleObject(hostProcess, INFINITE);
      endProgram();
    }).detach();
  }
  makeWindow(host);
  startMotion();
  followHost();
}

void Win32SaverView::followHost() {
  // The child keeps to the host's client area as that changes.
  const SIZE area = clientSize(host_);
  if (clientSize(window_).cx != area.cx || clientSize(window_).cy != area.cy)
    SetWindowPos(window_, nullptr, 0, 0, area.cx, area.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  session_->setHostArea({area.cx, area.cy}, static_cast<double>(windowDpi(host_)) / kStandardDpi);
}

void Win32SaverView::withdraw() {
  withdrawn_ = true;
  if (!window_) return;
  KillTimer(window_, kMotionTimer);
  KillTimer(window_, kScreensTimer);
  for (const DisplayKind kind : displays()) KillTimer(window_, tickTimer(kind));
  dc_ = nullptr;  // goes with its window
  DestroyWindow(window_);
  window_ = nullptr;
}

void Win32SaverView::run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32SaverView::cover(const DesktopLayout& layout) {
  // The displays may lie elsewhere and at another size now: all of it is painted anew.
  InvalidateRect(window_, nullptr, FALSE);
  if (host_) return;  // the host's owner keeps its window on the screen
  const PixelRect& r = layout.cover;
  SetWindowPos(window_, HWND_TOPMOST, r.left, r.top, r.width, r.height, SWP_NOACTIVATE);
  if (shown_) return;
  shown_ = true;
  // Black on the screen and taking the keys before anything else happens.
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  takeForeground();
}

void Win32SaverView::takeForeground() {
  if (GetForegroundWindow() == window_) return;
  // The system lets a program take the foreground only in some cases (it was started by the
  // program there, or it had the last input); a screen saver the system starts is one. Where it
  // refuses, the foreground window's thread shares its input state with ours for the moment of
  // the change, which the system honours. Until then clicks and pointer moves reach the window
  // over every other, and keys come once it has the keyboard.
  SetForegroundWindow(window_);
  const HWND foreground = GetForegroundWindow();
  if (foreground == window_ || !foreground) {
    SetFocus(window_);
    return;
  }
  const DWORD theirs = GetWindowThreadProcessId(foreground, nullptr), ours = GetCurrentThreadId();
  const bool attached = theirs != ours && AttachThreadInput(ours, theirs, TRUE);
  SetForegroundWindow(window_);
  SetFocus(window_);
  if (attached) AttachThreadInput(ours, theirs, FALSE);
}

void Win32SaverView::showDisplay(DisplayKind, const PixelRect& box) { repaint(box); }

void Win32SaverView::hideDisplay(DisplayKind, const PixelRect& box) { repaint(box); }

void Win32SaverView::moveDisplay(DisplayKind, const PixelRect& from, PixelPoint topLeft) {
  // The strip it uncovered and its new place, in one paint.
  const int left = std::min(from.left, topLeft.x), top = std::min(from.top, topLeft.y);
  const int right = std::max(from.left, topLeft.x) + from.width, bottom = std::max(from.top, topLeft.y) + from.height;
  repaint({left, top, right - left, bottom - top});
}

void Win32SaverView::showPicture(DisplayKind kind, const PixelImage&, const PixelRect& changed, std::optional<int>) {
  const std::optional<PlacedDisplay> placed = session_->placed(kind);
  if (placed) repaint({placed->box.left + changed.left, placed->box.top + changed.top, changed.width, changed.height});
}

void Win32SaverView::repaint(const PixelRect& part) {
  // At once, on the window's own device context: a change never waits for a paint message.
  if (dc_) paint(dc_, rectOf(part));
}

void Win32SaverView::paint(HDC dc, const RECT& part) const {
  if (IsRectEmpty(&part)) return;
  const std::vector<PlacedDisplay> displays = session_->placedDisplays();
  SaveDC(dc);
  IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
  SaveDC(dc);
  for (const PlacedDisplay& shown : displays)
    ExcludeClipRect(dc, shown.box.left, shown.box.top, shown.box.left + shown.box.width,
                    shown.box.top + shown.box.height);
  FillRect(dc, &part, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(dc, -1);
  for (const PlacedDisplay& shown : displays) showPixels(dc, shown.box, *shown.picture);
  RestoreDC(dc, -1);
}

PixelImage Win32SaverView::programPicture(const PictureAsset& asset) { return readProgramPicture(asset); }

void Win32SaverView::scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) {
  SetTimer(window_, tickTimer(kind), static_cast<UINT>(std::max<long long>(delay.count(), USER_TIMER_MINIMUM)),
           nullptr);
}

void Win32SaverView::cancelTick(DisplayKind kind) { KillTimer(window_, tickTimer(kind)); }

void Win32SaverView::requestPicture(int request, const std::string& path, PixelSize visible) {
  decodePictureAway(window_, kPictureLoaded, request, path, visible);
}

void Win32SaverView::onPictureLoaded(LPARAM lParam) {
  const std::unique_ptr<LoadedPicture> loaded = takeLoadedPicture(lParam);
  session_->pictureLoaded(loaded->request, {std::move(loaded->picture), loaded->failure});
}

void Win32SaverView::onTimer(UINT_PTR timer) {
  if (timer == kScreensTimer) {
    readScreens();
    // A program that took the foreground after the start (one slow to show its window) gives it
    // back, so that the keys reach the run again.
    takeForeground();
    return;
  }
  if (timer != kMotionTimer) {
    KillTimer(window_, timer);  // each tick is asked for anew
    if (const DisplayKind kind = displayAt(timer - kFirstDisplayTimer)) session_->displayTick(kind);
    return;
  }
  if (host_) {
    // A preview lasts as long as the window it is drawn in.
    if (!IsWindow(host_)) {
      PostQuitMessage(0);
      return;
    }
    followHost();
  }
  session_->motionTick();
}

LRESULT Win32SaverView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // In a host the pointer and the keys belong to the host's program, not to the run.
  if (host_ && isInput(message)) return DefWindowProcW(window_, message, wParam, lParam);
  switch (message) {
    case WM_TIMER: onTimer(wParam); return 0;
    case kPictureLoaded: onPictureLoaded(lParam); return 0;
    case WM_MOUSEMOVE: session_->pointerMoved(pointOf(lParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The release comes here wherever it happens.
      SetCapture(window_);
      session_->buttonPressed(pointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      ReleaseCapture();
      session_->buttonReleased(pointOf(lParam));
      return 0;
    case WM_CHAR: {
      const char16_t typed = static_cast<char16_t>(wParam);
      session_->keyTyped(std::u16string_view(&typed, 1));
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) break;
      onSetCursor();
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT painting;
      BeginPaint(window_, &painting);
      paint(painting.hdc, painting.rcPaint);
      EndPaint(window_, &painting);
      return 0;
    }
    case WM_ERASEBKGND: return TRUE;  // painted whole
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
      // Monitors added, removed, resized or rescaled: the window keeps to the session's cover,
      // not to the size the system suggests.
      if (!host_) readScreens();
      return 0;
    case WM_DESTROY:
      if (!withdrawn_) PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Win32SaverView::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32SaverView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32SaverView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self && self->session_ ? self->handle(message, wParam, lParam)
                                : DefWindowProcW(window, message, wParam, lParam);
}

void Win32SaverView::onSetCursor() {
  // The pointer is hidden over the black and the ordinary one over a display; in a host it is
  // the ordinary one all over.
  POINT at{};
  GetCursorPos(&at);
  ScreenToClient(window_, &at);
  SetCursor(host_ || session_->overShownDisplay({at.x, at.y}) ? LoadCursorW(nullptr, IDC_ARROW) : nullptr);
}

}  // namespace vorl
