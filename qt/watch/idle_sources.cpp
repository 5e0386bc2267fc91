#include "qt/watch/idle_sources.h"

#include <QtGlobal>

#include "qt/watch/x11_idle_source.h"

namespace vorl {

std::unique_ptr<IdleSource> makeIdleSource() {
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  // ---- Wayland and GNOME's sources plug in here, before X11: -------------------------------
  // GNOME's mutter (org.gnome.Mutter.IdleMonitor on the session bus, gnome-session's
  // IsInhibited) first, since it also runs X11 sessions; then on Wayland the compositor's idle
  // notifier (ext_idle_notifier_v1, else org_kde_kwin_idle). A Wayland session's DISPLAY is its
  // Xwayland, whose idle time is only that of X clients: never the session's.
  // --------------------------------------------------------------------------------------------
  if (!wayland && !qEnvironmentVariableIsEmpty("DISPLAY")) return X11IdleSource::connect();
  return nullptr;
}

}  // namespace vorl
