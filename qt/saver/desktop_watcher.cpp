/*
 * Tells its owner about the screens, or about one host window, through callbacks. Signals and the
 * timer only prompt a fresh reading, which is compared with the last one kept and passed on if it
 * differs. Both kinds of watching run on the same timer.
 */
#include "qt/saver/desktop_watcher.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt/x11/x11_connection.h"
#include "qt/x11/x11_host_window.h"

namespace vorl {
namespace {

constexpr int kScreenCheckMs = 250;
constexpr int kHostCheckMs = 250;

double primaryRatio() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  return primary ? primary->devicePixelRatio() : 1;
}

}  // namespace

void DesktopWatcher::watchScreens(std::function<void(const ScreenSet&)> changed) {
  screensChanged_ = std::move(changed);
  // Each change is followed once the toolkit has settled its list of screens.
  const auto follow = [this] { QTimer::singleShot(0, this, &DesktopWatcher::followScreens); };
  const auto watch = [this, follow](QScreen* screen) { connect(screen, &QScreen::geometryChanged, this, follow); };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [watch, follow](QScreen* screen) {
    watch(screen);
    follow();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, follow);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, follow);
  if (x11Connection()) {
    poll_.setInterval(kScreenCheckMs);
    connect(&poll_, &QTimer::timeout, this, &DesktopWatcher::followScreens);
    poll_.start();
  }
  // The first report comes from inside this call, so changed must be ready to run by then.
  followScreens();
}

void DesktopWatcher::watchHost(std::uint32_t window, std::function<void(PixelSize, double)> changed,
                               std::function<void()> gone) {
  host_ = window;
  hostChanged_ = std::move(changed);
  hostGone_ = std::move(gone);
  poll_.setInterval(kHostCheckMs);
  connect(&poll_, &QTimer::timeout, this, &DesktopWatcher::followHost);
  // Started before the first check, because that check stops the timer when the window is already
  // gone; the other way round it would run on and report the loss again.
  poll_.start();
  followHost();
}

void DesktopWatcher::followScreens() {
  const ScreenSet now = currentScreens();
  // An empty optional equals no set, so the first reading is passed on even without screens.
  if (screens_ == now) return;
  // Stored first, so that a check made from within the callback finds nothing new.
  screens_ = now;
  screensChanged_(now);
}

void DesktopWatcher::followHost() {
  const QSize device = windowSize(host_);
  if (device.isEmpty()) {
    // The daemon or the settings program that made it has let it go: nothing is left to draw in.
    if (windowGone(host_)) {
      poll_.stop();
      hostGone_();
    }
    return;
  }
  const PixelSize size{device.width(), device.height()};
  if (hostSize_ == size) return;
  hostSize_ = size;
  hostChanged_(size, primaryRatio());
}

}  // namespace vorl
