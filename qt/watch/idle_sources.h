// The idle source of the desktop the watcher runs in.
#pragma once

#include <QString>
#include <memory>

#include "qt/watch/idle_source.h"

namespace vorl {

// Nothing when this desktop offers no idle time the watcher can follow; *missing then says what
// is missing, to follow "cannot watch for idle time: ".
std::unique_ptr<IdleSource> makeIdleSource(QString* missing);

}  // namespace vorl
