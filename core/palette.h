// The standard 16-colour palette the displays' colours are numbered in.
#pragma once

#include <cstdint>

namespace vorl {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Numbers of the palette that the program uses.
inline constexpr int kBlack = 0;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightRed = 12;
inline constexpr int kWhite = 15;

// The colour of a palette number; only the low four bits count.
Rgb paletteColour(int number);

}  // namespace vorl
