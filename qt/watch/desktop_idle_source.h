// The idle source of a Wayland desktop: GNOME's mutter through its monitor on the session bus,
// any other compositor through its idle notices.
#pragma once

#include <QString>
#include <memory>

#include "qt/watch/idle_source.h"

namespace vorl {

// mutter's IdleMonitor when it is on the session bus; nothing otherwise, *missing then says why.
std::unique_ptr<IdleSource> makeMutterIdleSource(QString* missing);

// mutter's monitor where GNOME runs (its compositor offers no idle notices), else the idle notices
// of the compositor that WAYLAND_DISPLAY names; nothing when neither is there, *missing then names
// what is missing, to follow "cannot watch for idle time: ".
std::unique_ptr<IdleSource> makeWaylandIdleSource(QString* missing);

}  // namespace vorl
