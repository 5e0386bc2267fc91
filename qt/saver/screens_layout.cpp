/*
 * Takes the screens from the X server's monitors where it can, and otherwise from Qt, scaling each
 * logical geometry by that screen's own ratio.
 */
#include "qt/saver/screens_layout.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cmath>

#include "qt/x11/x11_monitors.h"

namespace vorl {
namespace {

// Rounds to the nearest pixel: 1367 at a ratio of 1.5 is 2050.5 and gives 2051.
int toDevice(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

ScreenSet currentScreens() {
  ScreenSet set;
  const QScreen* primary = QGuiApplication::primaryScreen();
  set.ratio = primary ? primary->devicePixelRatio() : 1;
  std::vector<QRect> monitors;
  if (x11Monitors(monitors, set.primary)) {
    for (const QRect& m : monitors) set.screens.push_back({m.x(), m.y(), m.width(), m.height()});
    return set;
  }
  for (QScreen* screen : QGuiApplication::screens()) {
    // Taken before the push, the size is the index this screen will get.
    if (screen == primary) set.primary = set.screens.size();
    const QRect g = screen->geometry();
    const double r = screen->devicePixelRatio();
    set.screens.push_back({toDevice(g.x(), r), toDevice(g.y(), r), toDevice(g.width(), r), toDevice(g.height(), r)});
  }
  return set;
}

}  // namespace vorl
