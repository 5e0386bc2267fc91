#include "tools/indexed_image.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace vorl::tools {

void AppendRamp(std::vector<QRgb>& palette, const std::vector<QColor>& keys, int steps) {
  if (keys.size() < 2 || steps < 2) throw std::invalid_argument("a ramp needs two keys and two steps");
  const int segments = static_cast<int>(keys.size()) - 1;
  for (int i = 0; i < steps; ++i) {
    // Position along the whole ramp, in units of segments, computed in integers so that
    // every compiler rounds the same way.
    const int scaled = i * segments * 1000 / (steps - 1);
    const int segment = std::min(scaled / 1000, segments - 1);
    const int t = scaled - segment * 1000;
    const QColor& a = keys[segment];
    const QColor& b = keys[segment + 1];
    auto mix = [t](int u, int v) { return (u * (1000 - t) + v * t + 500) / 1000; };
    palette.push_back(qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())));
  }
}

namespace {

// The classic 4 x 4 Bayer matrix: thresholds spread so that neighbouring pixels differ most.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint8_t Nearest(QRgb c, const std::vector<QRgb>& palette) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = qRed(c) - qRed(palette[i]);
    const int dg = qGreen(c) - qGreen(palette[i]);
    const int db = qBlue(c) - qBlue(palette[i]);
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedImage Quantize(const QImage& image, const std::vector<QRgb>& palette, int ditherAmplitude) {
  if (palette.empty() || palette.size() > 256) throw std::invalid_argument("palette must have 1 to 256 entries");
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  IndexedImage out;
  out.width = rgb.width();
  out.height = rgb.height();
  out.palette = palette;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);

  // Pictures hold far fewer distinct colours than pixels, so each colour is searched once.
  std::unordered_map<QRgb, std::uint8_t> cache;
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < out.width; ++x) {
      QRgb c = line[x] | 0xff000000u;
      if (ditherAmplitude != 0) {
        // Offsets centred on zero, in whole levels, so black stays black for small amplitudes.
        const int offset = ((2 * kBayer[y % 4][x % 4] - 15) * ditherAmplitude) / 32;
        auto shift = [offset](int v) { return std::clamp(v + offset, 0, 255); };
        c = qRgb(shift(qRed(c)), shift(qGreen(c)), shift(qBlue(c)));
      }
      auto found = cache.find(c);
      if (found == cache.end()) found = cache.emplace(c, Nearest(c, palette)).first;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = found->second;
    }
  }
  return out;
}

}  // namespace vorl::tools
