/*
 * Looks up the wl_surface behind a Qt window through the platform's native interface and commits
 * it; a null window or a missing interface or surface ends the call quietly.
 */
#include "qt/wayland/wayland_commit.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-protocol.h>

#include <QGuiApplication>
#include <QWindow>

namespace vorl {

void commitWithoutDrawing(QWindow* window) {
  if (!window || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (!native) return;
  auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
  if (surface) wl_surface_commit(surface);
}

}  // namespace vorl
