// The layout of the saver window over the screens as they are now.
#pragma once

#include <QtGlobal>
#include <optional>

#include "core/desktop_layout.h"

namespace vorl {

// In logical pixels at the ratio: on X11 from the server's monitors, elsewhere from the
// toolkit's screens. Nothing while there is no screen.
std::optional<DesktopLayout> screensLayout(qreal ratio);

}  // namespace vorl
