// Pictures as 32-bit pixels in memory, rows from the top, each pixel 0x00RRGGBB as Windows bitmaps hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/palette.h"

namespace vorl {

// Pixels someone else owns: a bitmap's bits, or a PixelImage's.
struct Pixels {
  std::uint32_t* data = nullptr;
  int width = 0, height = 0;  // rows follow each other without a gap
  std::uint32_t& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
};

// A picture that owns its pixels; empty until given a size.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool empty() const { return pixels.empty(); }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline std::uint32_t pixelOf(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
inline Rgb rgbOf(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

}  // namespace vorl
