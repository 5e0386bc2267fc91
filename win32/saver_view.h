// The saver's window on Windows: black over every monitor, the displays painted in it, their timers.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "core/saver_session.h"

namespace vorl {

// Turns window messages into session calls and shows what the session asks for; it decides
// nothing itself. One window lies over the whole desktop, so that saver coordinates are its
// client coordinates and every monitor's input reaches one window: a press on one monitor and a
// release on another are one click. It paints the displays itself, from the session's pixels:
// under Wine, moving a child window takes a round of window messages and server requests on
// every step, at 100 steps a second some 6 % of a core against 1 % for copying the picture to
// its new place (bench/README.md).
class Win32SaverView final : public SaverView {
 public:
  Win32SaverView() = default;
  ~Win32SaverView() override;
  Win32SaverView(const Win32SaverView&) = delete;
  Win32SaverView& operator=(const Win32SaverView&) = delete;

  void attach(SaverSession& session) { session_ = &session; }
  // Covers the monitors and follows them as they are added, removed, resized or rescaled.
  void followScreens();
  // Shows the run in a child window of the window given (a preview's), of its client area's size
  // and following it, until that window goes away. Input there is not the saver's.
  void drawInto(HWND host);
  // Takes the windows off the screen, so that a message the run ends with can be read.
  void withdraw();
  // Handles messages until the saver window is closed or the host window is gone.
  void run();

 private:
  // What the session asks, in the order a run asks it.
  void cover(const DesktopLayout& layout) override;
  PixelImage programPicture(const PictureAsset& asset) override;
  void scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) override;
  void cancelTick(DisplayKind kind) override;
  void requestPicture(int request, const std::string& path, PixelSize visible) override;
  void showDisplay(DisplayKind kind, const PixelRect& box) override;
  void showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                   std::optional<int> frame) override;
  void moveDisplay(DisplayKind kind, const PixelRect& from, PixelPoint topLeft) override;
  void hideDisplay(DisplayKind kind, const PixelRect& box) override;

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void makeWindow(HWND host);
  void startMotion();
  void readScreens();
  void takeForeground();
  void followHost();
  // Paints the part of the window at once: black where no display lies, the displays over it
  // from the back to the front.
  void repaint(const PixelRect& part);
  void paint(HDC dc, const RECT& part) const;
  void onTimer(UINT_PTR timer);
  void onPictureLoaded(LPARAM lParam);
  void onSetCursor();

  SaverSession* session_ = nullptr;
  HWND window_ = nullptr;  // the saver window over the monitors, or the child in a host
  HDC dc_ = nullptr;       // the saver window's own
  HWND host_ = nullptr;
  bool shown_ = false;
  bool withdrawn_ = false;
  bool motionRunning_ = false;
};

}  // namespace vorl
