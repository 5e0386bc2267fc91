#include "qt/saver/saver_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "core/saver_design.h"
#include "core/twips.h"
#include "qt/displays/analog_clock_display.h"
#include "qt/displays/custom_picture_display.h"
#include "qt/displays/lips_clock_display.h"
#include "qt/displays/logo_display.h"
#include "qt/saver/desktop_watcher.h"
#include "qt/x11/x11_blanking.h"
#include "qt/x11/x11_host_window.h"
#include "qt/x11/x11_surface.h"
#include "qt/x11/x11_window_state.h"

namespace vorl {
namespace {

constexpr int kGrabRetryMs = 20;
constexpr int kGrabTries = 50;
constexpr int kHiddenMotionBatchMs = 1000;

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QRect qRectOf(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

// Later places in the focus order lie in front: the custom picture before the logo, the logo
// before the clock face, the face before the lips clock.
bool liesBehind(const Display* a, const Display* b) { return a->place() < b->place(); }

}  // namespace

// A started display and the timer that ticks it when it asks to be ticked.
struct SaverWindow::Running {
  std::unique_ptr<Display> display;
  QTimer timer;
};

SaverWindow::SaverWindow(const Clock& clock, std::function<void()> endProgram)
    : clock_(clock),
      endProgram_(std::move(endProgram)),
      random_(std::make_unique<UniformRandom>(0.0f)),
      desktop_(new DesktopWatcher(
          this, [this] { return devicePixelRatioF(); },
          [this](const std::optional<DesktopLayout>& layout) { cover(layout); })) {
  setObjectName("saverWindow");
  setWindowTitle(QString());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setCursor(Qt::BlankCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  motionTimer_.setInterval(kMotionIntervalMs);
  motionTimer_.setTimerType(Qt::PreciseTimer);
  connect(&motionTimer_, &QTimer::timeout, this, &SaverWindow::moveDisplays);
  motionTimer_.start();
}

SaverWindow::~SaverWindow() = default;

QPaintEngine* SaverWindow::paintEngine() const { return serverPaints_ ? nullptr : QWidget::paintEngine(); }

void SaverWindow::setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }

void SaverWindow::showSaver() {
  holdOffServerBlanking(this);
  if (hostWindow_)
    desktop_->watchHost(hostWindow_);
  else
    desktop_->watchScreens();
}

void SaverWindow::drawInto(std::uint32_t hostWindow) {
  if (!X11Surface::canHold(hostWindow)) return;  // the saver then shows a window of its own
  hostWindow_ = hostWindow;
  serverHolds_ = true;
  paintBlack(hostWindow_);
}

void SaverWindow::cover(const std::optional<DesktopLayout>& layout) {
  // With no screen there is nothing to cover; the window appears with the first screen. Drawn
  // into a host window, the saver only follows the host's size.
  if (!layout || hostWindow_) return;
  // The geometry alone covers the screens where no window manager runs; the full-screen state
  // asks one that does.
  setGeometry(qRectOf(layout->cover));
  if (isVisible()) return;
  keepOutOfTaskBar(this);
  // With the displays in the X server, the window itself is plain black and the server can
  // keep it so; the toolkit then never paints it.
  if (serverHoldsDisplays()) paintNothingOurselves();
  showFullScreen();
  // The full-screen state may have narrowed the window to one screen; it covers them all.
  setGeometry(qRectOf(layout->cover));
  activateWindow();
  setFocus();
}

QRect SaverWindow::driftArea() const {
  const std::optional<DesktopLayout>& layout = desktop_->layout();
  return layout ? qRectOf(layout->drift) : QRect();
}

void SaverWindow::paintNothingOurselves() {
  // Without a paint engine Qt keeps no back buffer for the window (8 MB on a 1920 x 1080 screen).
  leavePaintingToServer(this);
  setAttribute(Qt::WA_PaintOnScreen);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  serverPaints_ = true;
}

bool SaverWindow::serverHoldsDisplays() {
  if (!serverHolds_) serverHolds_ = X11Surface::canHold(static_cast<std::uint32_t>(winId()));
  return *serverHolds_;
}

void SaverWindow::showAnalogClock() { start(std::make_unique<AnalogClockDisplay>(this)); }
void SaverWindow::showLipsClock() { start(std::make_unique<LipsClockDisplay>(this)); }
void SaverWindow::showLogo() { start(std::make_unique<LogoDisplay>(this)); }

void SaverWindow::showCustomPicture() {
  auto display = std::make_unique<CustomPictureDisplay>(this);
  customPicture_ = display.get();
  start(std::move(display));
}

void SaverWindow::loadCustomPicture(const std::string& path) {
  if (customPicture_) customPicture_->load(path);
}

void SaverWindow::start(std::unique_ptr<Display> display) {
  if (serverHoldsDisplays())
    display->surface().makeServerSide(surfaceParent(), devicePixelRatioF());
  else if (onWayland())
    display->surface().makeChildWindow();
  auto running = std::make_unique<Running>();
  running->display = std::move(display);
  running->timer.setSingleShot(true);
  running->timer.setTimerType(Qt::PreciseTimer);
  Running* added = running.get();
  connect(&running->timer, &QTimer::timeout, this,
          [this, added] { schedule(*added, added->display->tick(clock_.now())); });
  running_.push_back(std::move(running));

  // Stacked by their places, whatever order they started in.
  std::vector<Display*> order = displays();
  std::stable_sort(order.begin(), order.end(), liesBehind);
  for (Display* d : order) d->surface().raiseAbove();
  schedule(*added, added->display->start(clock_.now()));
}

std::uint32_t SaverWindow::surfaceParent() { return hostWindow_ ? hostWindow_ : static_cast<std::uint32_t>(winId()); }

void SaverWindow::schedule(Running& running, const DisplayStep& step) {
  if (step.next) running.timer.start(*step.next);
}

std::vector<Display*> SaverWindow::displays() const {
  std::vector<Display*> all;
  for (const auto& r : running_) all.push_back(r->display.get());
  return all;
}

const QTimer& SaverWindow::displayTimer(std::size_t n) const { return running_.at(n)->timer; }

void SaverWindow::tickDisplay(std::size_t n) {
  Running& r = *running_.at(n);
  schedule(r, r.display->tick(clock_.now()));
}

ShownDisplays SaverWindow::shownDisplays() const {
  ShownDisplays shown;
  for (const auto& r : running_) {
    if (!r->display->surface().isShown()) continue;
    switch (r->display->place()) {
      case FocusableDisplay::LipsClock: shown.lipsClock = true; break;
      case FocusableDisplay::ClockFace: shown.analogClock = true; break;
      case FocusableDisplay::CustomPicture: shown.customPicture = true; break;
      case FocusableDisplay::Logo: shown.logo = true; break;
      case FocusableDisplay::ClockDial: break;
    }
  }
  return shown;
}

void SaverWindow::runHidden() {
  hide();
  // Nothing shows the motion of a hidden window, so its steps are made in batches, as many as
  // have fallen due, at a rate that costs next to nothing.
  hiddenSince_.start();
  hiddenTicks_ = 0;
  motionTimer_.setTimerType(Qt::CoarseTimer);
  motionTimer_.setInterval(kHiddenMotionBatchMs);
}

void SaverWindow::moveDisplays() {
  // While shown, the motion spans the primary screen (or the host window), read anew each tick.
  const QRect area = desktop_->layout() ? driftArea() : rect();
  const auto height = static_cast<float>(pixelsToTwips(area.height()));
  const auto width = static_cast<float>(pixelsToTwips(area.width()));
  if (hiddenSince_.isValid()) {
    for (long long due = motionStepsDue(hiddenSince_.elapsed(), hiddenTicks_); due > 0; --due, ++hiddenTicks_)
      motionTick(motion_, height, width, *random_);
    return;
  }
  motionTick(motion_, height, width, *random_);
  const QPoint at = area.topLeft() + QPoint(twipsToPixels(motion_.left), twipsToPixels(motion_.top));
  for (const auto& r : running_)
    if (r->display->surface().isShown()) r->display->surface().moveTo(at);
}

void SaverWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const auto verdict =
      pointerTest(pointer_, static_cast<float>(pixelsToTwips(at.x())), static_cast<float>(pixelsToTwips(at.y())));
  if (verdict == PointerVerdict::Moved) endProgram_();
}

void SaverWindow::mousePressEvent(QMouseEvent*) { pressedOnBackground_ = true; }

void SaverWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release over the window's own surface.
  const QPoint at = event->position().toPoint();
  if (pressedOnBackground_ && rect().contains(at) && !childAt(at)) endProgram_();
  pressedOnBackground_ = false;
}

void SaverWindow::keyPressEvent(QKeyEvent* event) {
  // The key belongs to the display that holds the focus; with no display shown nobody has it.
  const auto focused = focusedDisplay(shownDisplays());
  if (focused && hasKeyHandler(*focused) && isCharacterKey(event->text().toStdU16String())) endProgram_();
}

// Tab is a typed character here, not a move of the focus.
bool SaverWindow::focusNextPrevChild(bool) { return false; }

void SaverWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  grabKeyboardWhenMapped(kGrabTries);
}

// Keys must reach the saver whichever window had the focus, with or without a window manager.
// The grab succeeds only once the window is mapped, so it is retried for a short while.
void SaverWindow::grabKeyboardWhenMapped(int triesLeft) {
  QWindow* window = windowHandle();
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (window->setKeyboardGrabEnabled(true) || triesLeft <= 1) return;
  QTimer::singleShot(kGrabRetryMs, this, [this, triesLeft] { grabKeyboardWhenMapped(triesLeft - 1); });
}

}  // namespace vorl
