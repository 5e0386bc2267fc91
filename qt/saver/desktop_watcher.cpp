#include "qt/saver/desktop_watcher.h"

#include <QGuiApplication>
#include <QScreen>

#include "qt/saver/screens_layout.h"
#include "qt/x11/x11_connection.h"
#include "qt/x11/x11_host_window.h"

namespace vorl {
namespace {

constexpr int kScreenCheckMs = 250;
constexpr int kHostSizeCheckMs = 500;

}  // namespace

DesktopWatcher::DesktopWatcher(QObject* parent, std::function<qreal()> ratio, Changed changed)
    : QObject(parent), ratio_(std::move(ratio)), changed_(std::move(changed)) {}

void DesktopWatcher::watchScreens() {
  if (watching_) return;
  watching_ = true;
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
  layout_ = screensLayout(ratio_());
  changed_(layout_);
}

void DesktopWatcher::watchHost(std::uint32_t window) {
  host_ = window;
  poll_.setInterval(kHostSizeCheckMs);
  connect(&poll_, &QTimer::timeout, this, &DesktopWatcher::followHost);
  poll_.start();
  followHost();
}

void DesktopWatcher::followScreens() { report(screensLayout(ratio_())); }

void DesktopWatcher::followHost() {
  const QSize device = windowSize(host_);
  if (device.isEmpty()) return;
  const qreal ratio = ratio_();
  const PixelRect area{0, 0, qRound(device.width() / ratio), qRound(device.height() / ratio)};
  report(DesktopLayout{area, area});
}

void DesktopWatcher::report(const std::optional<DesktopLayout>& layout) {
  if (layout == layout_) return;
  layout_ = layout;
  changed_(layout_);
}

}  // namespace vorl
