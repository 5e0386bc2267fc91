#include "qt/saver/qt_saver_view.h"

#include <QGuiApplication>

#include "qt/common/lock_watch.h"
#include "qt/displays/display_surface.h"
#include "qt/x11/x11_host_window.h"
#include "qt/x11/x11_server_saver.h"
#include "qt/x11/x11_surface.h"

namespace vorl {
namespace {

constexpr int kHiddenMotionBatchMs = 1000;

PixelPoint relativeTo(PixelPoint at, const PixelRect& origin) { return {at.x - origin.left, at.y - origin.top}; }

}  // namespace

struct QtSaverView::Shown {
  std::unique_ptr<DisplaySurface> surface;
  PixelRect box;                  // saver coordinates
  CoverWindow* window = nullptr;  // the window it lies in; none in a host window
};

QtSaverView::QtSaverView() : watcher_(this), keyboard_([this] { session_->sessionLocked(); }) {
  motionTimer_.setInterval(kMotionIntervalMs);
  motionTimer_.setTimerType(Qt::PreciseTimer);
  connect(&motionTimer_, &QTimer::timeout, this, [this] {
    if (hiddenSince_.isValid()) return moveHidden();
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
  shown_.clear();
  windows_.clear();
}

void QtSaverView::moveHidden() {
  for (long long due = motionStepsDue(hiddenSince_.elapsed(), hiddenSteps_); due > 0; --due, ++hiddenSteps_)
    session_->motionTick();
}

void QtSaverView::cover(const DesktopLayout& layout) {
  layout_ = layout;
  if (host_) return;  // the host's owner keeps its window on the screen
  const bool first = windows_.empty();
  windows_.resize(layout.screens.size());
  for (std::size_t i = 0; i < layout.screens.size(); ++i) {
    if (!windows_[i]) windows_[i] = std::make_unique<CoverWindow>(*session_);
    const PixelRect& s = layout.screens[i];
    windows_[i]->cover(s, {layout.cover.left + s.left, layout.cover.top + s.top, s.width, s.height}, session_->ratio());
  }
  // The displays drift on the primary screen, whose window may be another one now.
  for (auto& [kind, shown] : shown_)
    if (shown->window != driftWindow()) placeSurface(kind, *shown);
  CoverWindow* drift = driftWindow();
  if (!drift) return;
  // Its window, which holds the displays, lies above every other black window, so that a
  // monitor mirroring the primary one or overlapping it never hides them.
  if (windows_.size() > 1) drift->raise();
  // The keys go to the primary screen's window, also once the screens have changed.
  if (first) drift->takeKeyboard();
  keyboard_.keepOn(static_cast<std::uint32_t>(drift->winId()));
}

CoverWindow* QtSaverView::driftWindow() const {
  if (!layout_) return nullptr;
  for (const auto& window : windows_)
    if (window->inSaver() == layout_->drift) return window.get();
  return nullptr;
}

void QtSaverView::showDisplay(DisplayKind kind, const PixelRect& box) {
  auto shown = std::make_unique<Shown>();
  shown->box = box;
  placeSurface(kind, *shown);
  shown_[kind] = std::move(shown);
}

void QtSaverView::placeSurface(DisplayKind kind, Shown& shown) {
  CoverWindow* window = host_ ? nullptr : driftWindow();
  QWidget* parent = window ? static_cast<QWidget*>(window) : hostHolder_.get();
  if (!parent) return;
  const PixelRect origin = window ? window->inSaver() : PixelRect{};
  const PixelPoint at = relativeTo({shown.box.left, shown.box.top}, origin);
  const QImage before = shown.surface ? shown.surface->picture() : QImage();
  shown.surface = std::make_unique<DisplaySurface>(parent, kind->name,
                                                   PixelRect{at.x, at.y, shown.box.width, shown.box.height},
                                                   session_->ratio(), pictures_);
  shown.window = window;
  if (host_)
    shown.surface->makeServerSide(host_);
  else if (window->serverHoldsDisplays())
    shown.surface->makeServerSide(static_cast<std::uint32_t>(window->winId()));
  if (!before.isNull()) shown.surface->restore(before);
  // Each display lies in front of those shown before it.
  shown.surface->raiseAbove();
}

void QtSaverView::hideDisplay(DisplayKind kind) { shown_.erase(kind); }

void QtSaverView::moveDisplay(DisplayKind kind, PixelPoint topLeft) {
  const auto found = shown_.find(kind);
  if (found == shown_.end()) return;
  Shown& shown = *found->second;
  shown.box.left = topLeft.x;
  shown.box.top = topLeft.y;
  if (shown.surface) shown.surface->moveTo(relativeTo(topLeft, shown.window ? shown.window->inSaver() : PixelRect{}));
}

void QtSaverView::drawDisplay(DisplayKind kind, const PixelRect& area, const DrawList& list,
                              std::optional<int> repeatKey) {
  const auto found = shown_.find(kind);
  if (found == shown_.end() || !found->second->surface) return;
  // A failure goes back to the session, which ends the run with it.
  found->second->surface->draw(area, list, repeatKey);
}

void QtSaverView::scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) { ticks_.schedule(kind, delay); }

void QtSaverView::loadPicture(int request, const std::string& path, PixelSize visible) {
  loader_.load(*session_, request, path, visible);
}

DisplaySurface* QtSaverView::surface(DisplayKind kind) const {
  const auto found = shown_.find(kind);
  return found == shown_.end() ? nullptr : found->second->surface.get();
}

const QTimer* QtSaverView::tickTimer(DisplayKind kind) const { return ticks_.timer(kind); }

}  // namespace vorl
