// The screens as they are now, in device pixels, with the primary one and its scale.
#pragma once

#include <cstddef>
#include <vector>

#include "core/twips.h"

namespace vorl {

struct ScreenSet {
  std::vector<PixelRect> screens;  // device pixels of the desktop
  std::size_t primary = 0;
  double ratio = 1;  // device pixels per logical pixel on the primary screen
  friend bool operator==(const ScreenSet&, const ScreenSet&) = default;
};

// On X11 the server's monitors, elsewhere the toolkit's screens scaled to device pixels.
ScreenSet currentScreens();

}  // namespace vorl
