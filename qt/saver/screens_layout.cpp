#include "qt/saver/screens_layout.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <vector>

#include "qt/x11/x11_monitors.h"

namespace vorl {
namespace {

PixelRect pixelRectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

std::optional<DesktopLayout> screensLayout(qreal ratio) {
  std::vector<QRect> monitors;
  std::size_t primary = 0;
  std::vector<PixelRect> rects;
  if (x11Monitors(monitors, primary)) {
    for (const QRect& m : monitors)
      rects.push_back(
          {qRound(m.x() / ratio), qRound(m.y() / ratio), qRound(m.width() / ratio), qRound(m.height() / ratio)});
    return desktopLayout(rects, primary);
  }
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == QGuiApplication::primaryScreen()) primary = rects.size();
    rects.push_back(pixelRectOf(screen->geometry()));
  }
  return desktopLayout(rects, primary);
}

}  // namespace vorl
