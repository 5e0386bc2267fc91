/*
 * Looks up a colour by its number in a fixed table.
 */
#include "core/palette.h"

#include <array>
#include <cstddef>

namespace vorl {

Rgb paletteColour(int number) {
  static constexpr std::array<Rgb, 16> kPalette{{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  // The mask keeps every number inside the table: 16 gives entry 0 and -1 gives entry 15.
  return kPalette[static_cast<std::size_t>(number) & 15];
}

}  // namespace vorl
