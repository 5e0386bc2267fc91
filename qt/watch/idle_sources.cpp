#include "qt/watch/idle_sources.h"

#include <QtGlobal>

#include "qt/watch/desktop_idle_source.h"
#include "qt/watch/x11_idle_source.h"

namespace vorl {

std::unique_ptr<IdleSource> makeIdleSource(QString* missing) {
  // A Wayland session's DISPLAY is its Xwayland, whose idle time is only that of X clients: there
  // the compositor's source alone counts (mutter's monitor on GNOME, else the idle notices).
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return makeWaylandIdleSource(missing);
  // GNOME on X11 has mutter's monitor too, which also honours the films and players that hold
  // idle off through gnome-session; elsewhere the X server's own idle time.
  QString noMutter;
  if (auto mutter = makeMutterIdleSource(&noMutter)) return mutter;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    *missing = QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY names a display");
    return nullptr;
  }
  if (auto x11 = X11IdleSource::connect()) return x11;
  *missing = QStringLiteral("the X display \"%1\" offers no idle time (the SYNC extension's IDLETIME counter)")
                 .arg(qEnvironmentVariable("DISPLAY"));
  return nullptr;
}

}  // namespace vorl
