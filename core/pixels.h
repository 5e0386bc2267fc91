// Pictures as 32-bit pixels in memory, rows from the top, each pixel 0xFFRRGGBB: what a Windows DIB, an X server's
// 24-bit visual, a Wayland XRGB8888 buffer and the toolkit's RGB32 image all hold, so that every front end shows them
// without conversion. Every pixel is opaque: its top byte is 0xFF, which those formats ignore or take as opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/palette.h"

namespace vorl {

inline constexpr std::uint32_t kOpaque = 0xFF000000;

// The place of a pixel in rows of the width.
inline std::size_t index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Pixels someone else owns: a bitmap's bits, or a PixelImage's.
struct Pixels {
  std::uint32_t* data = nullptr;
  int width = 0, height = 0;  // rows follow each other without a gap
  std::uint32_t& at(int x, int y) const { return data[index(x, y, width)]; }
};

// A picture that owns its pixels; empty until given a size.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  // Black, of the size.
  static PixelImage black(int width, int height) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaque)};
  }
  bool empty() const { return pixels.empty(); }
  Pixels view() { return {pixels.data(), width, height}; }
  std::uint32_t at(int x, int y) const { return pixels[index(x, y, width)]; }
};

inline std::uint32_t pixelOf(Rgb c) { return kOpaque | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
// The colour 0xRRGGBB as an opaque pixel, whatever its top byte held.
inline std::uint32_t opaque(std::uint32_t colour) { return kOpaque | (colour & 0x00FFFFFF); }
inline Rgb rgbOf(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

}  // namespace vorl
