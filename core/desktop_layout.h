// Where the saver's black window lies and where its display drifts, from the screens' rectangles.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/twips.h"

namespace vorl {

// The black window covers every screen: the smallest rectangle holding them all, in the
// desktop's pixels. The display drifts over the primary screen only, so the motion's height is
// that screen's; drift is the primary screen in the window's own coordinates.
struct DesktopLayout {
  PixelRect cover;
  PixelRect drift;
  friend bool operator==(const DesktopLayout&, const DesktopLayout&) = default;
};

// Nothing while there is no screen with an area; a primary index out of range (or naming an
// empty screen) falls back to the first screen with an area.
std::optional<DesktopLayout> desktopLayout(const std::vector<PixelRect>& screens, std::size_t primary);

}  // namespace vorl
