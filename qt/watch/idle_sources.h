// The idle source of the desktop the watcher runs in.
#pragma once

#include <memory>

#include "qt/watch/idle_source.h"

namespace vorl {

// Nothing when this desktop offers no idle time the watcher can follow.
std::unique_ptr<IdleSource> makeIdleSource();

}  // namespace vorl
