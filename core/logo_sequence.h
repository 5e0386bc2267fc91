// The logo animation's frame sequence: 0 1 2 3 4 3 2 1 0 1 ..., one step a tick.
#pragma once

#include <cstdint>

#include "core/pictures.h"

namespace vorl {

struct LogoState {
  std::int16_t frame = 0;  // the frame the next tick shows
  bool reverse = false;    // counting down
};

// Returns the frame to show on this tick and steps the state.
int logoTick(LogoState& state);

}  // namespace vorl
