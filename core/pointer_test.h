// The pointer test: a real movement of the pointer over the background ends the run.
#pragma once

#include <cstdint>

namespace vorl {

// (0, 0) means nothing is remembered. Y is kept as a whole number (32 bits, so that screens
// over 32767 twips high work); X exactly as delivered.
struct PointerMemory {
  float lastX = 0;
  std::int32_t lastY = 0;
};

enum class PointerVerdict {
  Remembered,  // nothing was remembered; this position now is
  Repeated,    // the remembered position came again; the memory is clear again
  Moved,       // a different position: the run ends
};

// Rounds to the nearest whole number, a half going to the even neighbour.
std::int32_t roundHalfEven(float value);

PointerVerdict pointerTest(PointerMemory& memory, float x, float y);

}  // namespace vorl
