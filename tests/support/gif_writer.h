// A GIF file writer for tests: pictures whose every pixel is known, frames of any size and place, and damaged files.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vorl::testing {

using GifBytes = std::vector<std::uint8_t>;

struct GifFrame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> indexes;  // width x height palette indexes, row by row
  std::optional<std::uint8_t> transparent;
};

// A GIF89a file of the given logical screen with a global palette (0xRRGGBB, at most 256
// entries, padded to a power of two) and its frames in order. The image data is coded with the
// table reset before it grows, so that every code is one pixel: plain, and exact to cut.
GifBytes writeGif(int width, int height, const std::vector<std::uint32_t>& palette, const std::vector<GifFrame>& frames,
                  std::uint8_t background = 0);

// One frame that covers the whole screen, its pixels index(x, y).
GifFrame wholeFrame(int width, int height, std::uint8_t (*index)(int x, int y));

}  // namespace vorl::testing
