// Where the saver's black window lies and where its display drifts, from the screens' rectangles.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/twips.h"

namespace vorl {

// The saver covers every screen: cover is the smallest rectangle holding them all, in the
// desktop's pixels, and screens are the screens themselves (those with an area, in the order
// given) relative to cover's top-left corner. The display drifts over the primary screen only,
// so the motion's range is that screen's; drift is the primary screen relative to cover.
struct DesktopLayout {
  PixelRect cover;
  PixelRect drift;
  std::vector<PixelRect> screens;
  friend bool operator==(const DesktopLayout&, const DesktopLayout&) = default;
};

// Nothing while there is no screen with an area; a primary index out of range (or naming an
// empty screen) falls back to the first screen with an area.
std::optional<DesktopLayout> desktopLayout(const std::vector<PixelRect>& screens, std::size_t primary);

}  // namespace vorl
