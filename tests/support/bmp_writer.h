// A bitmap file writer for tests: well-formed files, damaged ones whose header may lie, and icon files holding them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vorl::testing {

using BmpBytes = std::vector<std::uint8_t>;

inline constexpr std::uint32_t kBmpRgb = 0;
inline constexpr std::uint32_t kBmpRle8 = 1;
inline constexpr std::uint32_t kBmpRle4 = 2;

// What goes into the file. Fields left empty are computed from the rest, as a correct writer
// would; set them to make the header lie.
struct BmpLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative for rows stored top to bottom
  std::uint16_t bitCount = 24;
  std::uint32_t compression = kBmpRgb;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB entries
  BmpBytes data;                       // the pixel data exactly as stored
  std::optional<std::uint32_t> colorsUsed;
  std::optional<std::uint32_t> infoHeaderSize;
  std::optional<std::uint32_t> dataOffset;
};

BmpBytes writeBmp(const BmpLayout& layout);

// A file of the given size and depth around data; lie, when given, changes the layout first.
BmpBytes bmp(std::int32_t width, std::int32_t height, std::uint16_t bitCount, BmpBytes data,
             const std::function<void(BmpLayout&)>& lie = {});

// Uncompressed rows as stored (each padded to four bytes): value(x, row) is a palette index for
// bitCount 1, 4 and 8, and 0xRRGGBB for 24 and 32. Row 0 is the first row in the file.
BmpBytes packRows(int width, int rows, int bitCount, const std::function<std::uint32_t(int, int)>& value);

// An icon file whose one picture is the bitmap file's, as icons store it: without the file
// header, the height doubled, and a mask of as many rows after the colour rows (all zeros:
// opaque). With png, the picture is the PNG file as it is.
BmpBytes iconOf(const BmpBytes& picture, bool png = false);

// A gradient that gives every pixel of a small picture a colour of its own, never black.
std::uint32_t gradient(int x, int row);

}  // namespace vorl::testing
