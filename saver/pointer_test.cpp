/*
 * Compares each pointer position with the one remembered before it, where a stored (0, 0) means
 * that nothing is remembered yet.
 */
#include "saver/pointer_test.h"

#include <cmath>

namespace vorl {

// 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and becomes 4.
std::int32_t RoundHalfEven(float value) {
  const float down = std::floor(value);
  const float rest = value - down;
  float rounded = down;
  if (rest > 0.5f || (rest == 0.5f && std::fmod(down, 2.0f) != 0)) rounded = down + 1;
  return static_cast<std::int32_t>(rounded);
}

PointerVerdict PointerTest(PointerMemory& m, float x, float y) {
  if (m.LastMouseX == 0 && m.LastMouseY == 0) {
    m.LastMouseX = x;
    m.LastMouseY = RoundHalfEven(y);
    return PointerVerdict::Remembered;
  }
  // The stored whole number is compared with the exact Y.
  if (m.LastMouseX != x || static_cast<double>(m.LastMouseY) != static_cast<double>(y)) return PointerVerdict::Moved;
  // Emptied after a match, so the next call remembers its position instead of comparing it.
  m = PointerMemory{};
  return PointerVerdict::Repeated;
}

}  // namespace vorl
