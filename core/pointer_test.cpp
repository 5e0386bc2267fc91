/*
 * Compares each pointer position with the one held in the caller's PointerMemory, which a first
 * call fills and a match clears.
 */
#include "core/pointer_test.h"

#include <cmath>

namespace vorl {

std::int32_t roundHalfEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  float rounded = down;
  // 2.5 gives 2 and 3.5 gives 4; -2.5 has down -3, which is odd, and gives -2.
  if (rest > 0.5f || (rest == 0.5f && std::fmod(down, 2.0f) != 0)) rounded = down + 1;
  return static_cast<std::int32_t>(rounded);
}

PointerVerdict pointerTest(PointerMemory& m, float x, float y) {
  if (m.lastX == 0 && m.lastY == 0) {
    m.lastX = x;
    m.lastY = roundHalfEven(y);
    return PointerVerdict::Remembered;
  }
  // The stored whole number is compared with the exact Y.
  if (m.lastX != x || static_cast<double>(m.lastY) != static_cast<double>(y)) return PointerVerdict::Moved;
  m = PointerMemory{};
  return PointerVerdict::Repeated;
}

}  // namespace vorl
