// The saver's windows on Linux: a black window over each screen, the displays' surfaces, their timers.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/saver_session.h"
#include "qt/session/session_view.h"
#include "qt/saver/cover_window.h"
#include "qt/saver/desktop_watcher.h"
#include "qt/x11/x11_keyboard_focus.h"

namespace vorl {

class DisplaySurface;
class LockWatch;
class X11ServerSaver;

// Turns the toolkit's events into session calls and shows what the session asks for; it decides
// nothing itself. Session calls come from its timers and windows once attach() has run.
class QtSaverView final : public SessionView {
 public:
  QtSaverView();
  ~QtSaverView() override;

  void attach(SaverSession& session);
  // Covers the screens and follows them as they change, and ends the run quietly when the
  // desktop's lock comes (LockWatch, the X server's screen saver, a grab of the keyboard).
  void followScreens();
  // Draws into a window made by someone else (a screen-saver daemon's, by its X id) instead of
  // windows of its own; false when the X server cannot hold the displays there. The window's
  // owner keeps the lock and the power saving.
  bool drawInto(std::uint32_t hostWindow);
  // A setup run: no window, the motion going on unseen.
  void runHidden();
  // Takes the windows off the screen and lets go of the keyboard, so that a message the run ends
  // with can be read and dismissed.
  void withdraw();

  // SaverView
  void cover(const DesktopLayout& layout) override;
  void showDisplay(DisplayKind kind, const PixelRect& box) override;
  void hideDisplay(DisplayKind kind, const PixelRect& box) override;
  void moveDisplay(DisplayKind kind, const PixelRect& from, PixelPoint topLeft) override;
  void showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                   std::optional<int> frame) override;

  // For tests.
  const std::vector<std::unique_ptr<CoverWindow>>& windows() const { return windows_; }
  DisplaySurface* surface(DisplayKind kind) const;
  const QTimer& motionTimer() const { return motionTimer_; }

 private:
  // A display's surface and the window it lies in (none in a host window).
  struct Surface {
    std::unique_ptr<DisplaySurface> surface;
    CoverWindow* window = nullptr;
  };

  CoverWindow* driftWindow() const;
  void placeSurface(DisplayKind kind, const PixelRect& box);
  void stepUnseen();

  std::vector<std::unique_ptr<CoverWindow>> windows_;
  std::map<DisplayKind, Surface> surfaces_;
  QTimer motionTimer_;
  DesktopWatcher watcher_;
  std::unique_ptr<LockWatch> locks_;
  std::unique_ptr<X11ServerSaver> serverSaver_;
  X11KeyboardFocus keyboard_;
  QElapsedTimer hiddenSince_;  // valid in a setup run
  qint64 hiddenSteps_ = 0;
  std::uint32_t host_ = 0;
  std::unique_ptr<QWidget> hostHolder_;  // the never-shown parent of the surfaces in a host window
};

}  // namespace vorl
