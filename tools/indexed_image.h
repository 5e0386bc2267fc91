// An image reduced to a fixed palette, and the nearest-colour mapping that produces it.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

namespace vorl::tools {

// A picture as palette indices, one byte per pixel, rows top to bottom.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Appends `steps` colours that walk evenly along the polyline through `keys`, first and last
// included, so a palette can be written as a few ramps instead of hundreds of literals.
void AppendRamp(std::vector<QRgb>& palette, const std::vector<QColor>& keys, int steps);

// Maps every pixel of `image` to the palette entry nearest in RGB; on a tie the lower index
// wins, so the result depends on nothing but the pixels and the palette. A non-zero
// `ditherAmplitude` first adds a fixed 4 x 4 ordered pattern of up to that many levels
// (peak to peak) to each channel, which turns bands of a coarse palette into fine texture.
IndexedImage Quantize(const QImage& image, const std::vector<QRgb>& palette, int ditherAmplitude = 0);

}  // namespace vorl::tools
