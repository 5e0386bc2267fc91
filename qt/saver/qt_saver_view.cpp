#include "qt/saver/qt_saver_view.h"

#include <QGuiApplication>

#include "qt/common/lock_watch.h"
#include "qt/saver/display_surface.h"
#include "qt/x11/x11_host_window.h"
#include "qt/x11/x11_server_saver.h"
#include "qt/x11/x11_surface.h"

namespace vorl {
namespace {

constexpr int kHiddenMotionBatchMs = 1000;

// With a window at left 1920, a display at 2000 in saver coordinates lies at 80 inside it.
PixelPoint relativeTo(PixelPoint at, const PixelRect& origin) { return {at.x - origin.left, at.y - origin.top}; }

}  // namespace

QtSaverView::QtSaverView() : watcher_(this), keyboard_([this] { session_->sessionLocked(); }) {
  motionTimer_.setInterval(kMotionIntervalMs);
  motionTimer_.setTimerType(Qt::PreciseTimer);
  connect(&motionTimer_, &QTimer::timeout, this, [this] {
    if (hiddenSince_.isValid()) return stepUnseen();
    if (session_) session_->motionTick();
  });
}

QtSaverView::~QtSaverView() = default;

void QtSaverView::attach(SaverSession& session) {
  session_ = &session;
  motionTimer_.start();
}

void QtSaverView::followScreens() {
  // The desktop's lock and power saving come first: nothing of theirs is held off, and a lock
  // that comes during the run ends it.
  locks_ = std::make_unique<LockWatch>();
  connect(locks_.get(), &LockWatch::locked, this, [this] { session_->sessionLocked(); });
  serverSaver_ = std::make_unique<X11ServerSaver>([this] { session_->sessionLocked(); });
  watcher_.watchScreens([this](const ScreenSet& set) { session_->setScreens(set.screens, set.primary, set.ratio); });
}

bool QtSaverView::drawInto(std::uint32_t hostWindow) {
  if (!X11Surface::canHold(hostWindow)) return false;  // the saver then shows windows of its own
  host_ = hostWindow;
  hostHolder_ = std::make_unique<QWidget>();
  paintBlack(host_);
  watcher_.watchHost(
      host_, [this](PixelSize size, double ratio) { session_->setHostArea(size, ratio); },
      [this] { session_->hostGone(); });
  return true;
}

void QtSaverView::runHidden() {
  // Nothing shows the motion of a setup run, so its steps are made in batches, as many as have
  // fallen due, at a rate that costs next to nothing.
  hiddenSince_.start();
  hiddenSteps_ = 0;
  motionTimer_.setTimerType(Qt::CoarseTimer);
  motionTimer_.setInterval(kHiddenMotionBatchMs);
}

void QtSaverView::withdraw() {
  motionTimer_.stop();
  ticks_.stopAll();
  surfaces_.clear();
  windows_.clear();
}

void QtSaverView::stepUnseen() {
  for (long long due = motionStepsDue(hiddenSince_.elapsed(), hiddenSteps_); due > 0; --due, ++hiddenSteps_)
    session_->motionTick();
}

void QtSaverView::cover(const DesktopLayout& layout) {
  if (host_) return;  // the host's owner keeps its window on the screen
  const bool first = windows_.empty();
  windows_.resize(layout.screens.size());
  for (std::size_t i = 0; i < layout.screens.size(); ++i) {
    if (!windows_[i]) windows_[i] = std::make_unique<CoverWindow>(*session_);
    const PixelRect& s = layout.screens[i];
    windows_[i]->cover(s, {layout.cover.left + s.left, layout.cover.top + s.top, s.width, s.height}, session_->ratio());
  }
  // The displays drift on the primary screen, whose window may be another one now: there they
  // are made anew, in their stacking order, showing what they showed.
  CoverWindow* drift = driftWindow();
  for (const PlacedDisplay& placed : session_->placedDisplays()) {
    const auto found = surfaces_.find(placed.kind);
    if (found != surfaces_.end() && found->second.window == drift) continue;
    placeSurface(placed.kind, placed.box);
    if (DisplaySurface* made = surface(placed.kind))
      made->showPicture(*placed.picture, {0, 0, placed.box.width, placed.box.height}, placed.frame);
  }
  if (!drift) return;
  // Its window, which holds the displays, lies above every other black window, so that a
  // monitor mirroring the primary one or overlapping it never hides them.
  if (windows_.size() > 1) drift->raise();
  // The keys go to the primary screen's window, also once the screens have changed.
  if (first) drift->takeKeyboard();
  keyboard_.keepOn(static_cast<std::uint32_t>(drift->winId()));
}

CoverWindow* QtSaverView::driftWindow() const {
  const std::optional<DesktopLayout>& layout = session_->layout();
  if (!layout) return nullptr;
  for (const auto& window : windows_)
    if (window->inSaver() == layout->drift) return window.get();
  return nullptr;
}

void QtSaverView::showDisplay(DisplayKind kind, const PixelRect& box) { placeSurface(kind, box); }

void QtSaverView::placeSurface(DisplayKind kind, const PixelRect& box) {
  CoverWindow* window = host_ ? nullptr : driftWindow();
  QWidget* parent = window ? static_cast<QWidget*>(window) : hostHolder_.get();
  surfaces_.erase(kind);
  if (!parent) return;  // made once the primary screen has its window
  const PixelPoint at = relativeTo({box.left, box.top}, window ? window->inSaver() : PixelRect{});
  auto surface = std::make_unique<DisplaySurface>(parent, kind->name,
                                                  PixelRect{at.x, at.y, box.width, box.height}, session_->ratio());
  if (host_)
    surface->makeServerSide(host_);
  else if (window->serverHoldsDisplays())
    surface->makeServerSide(static_cast<std::uint32_t>(window->winId()));
  // Each display lies in front of those shown before it.
  surface->raiseAbove();
  surfaces_[kind] = Surface{std::move(surface), window};
}

void QtSaverView::hideDisplay(DisplayKind kind, const PixelRect&) { surfaces_.erase(kind); }

void QtSaverView::moveDisplay(DisplayKind kind, const PixelRect&, PixelPoint topLeft) {
  const auto found = surfaces_.find(kind);
  if (found == surfaces_.end()) return;
  const Surface& shown = found->second;
  shown.surface->moveTo(relativeTo(topLeft, shown.window ? shown.window->inSaver() : PixelRect{}));
}

void QtSaverView::showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                              std::optional<int> frame) {
  if (DisplaySurface* shown = surface(kind)) shown->showPicture(picture, changed, frame);
}

DisplaySurface* QtSaverView::surface(DisplayKind kind) const {
  const auto found = surfaces_.find(kind);
  return found == surfaces_.end() ? nullptr : found->second.surface.get();
}


}  // namespace vorl
