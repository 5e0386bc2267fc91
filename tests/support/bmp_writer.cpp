/*
 * Builds bitmap and icon files in memory, byte by byte and low byte first. bmp fills a layout,
 * lets the callback change it and hands it to writeBmp, which writes headers, palette and data
 * without checking that they agree. packRows makes pixel data for it, and gradient fits as its
 * value function. iconOf reads a finished bitmap at fixed offsets, so it depends on the order in
 * which writeBmp writes the fields.
 */
#include "tests/support/bmp_writer.h"

namespace vorl::testing {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

void put16(BmpBytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(BmpBytes& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

}  // namespace

BmpBytes writeBmp(const BmpLayout& layout) {
  const auto paletteBytes = static_cast<std::uint32_t>(layout.palette.size() * 4);
  // With two palette entries this is 14 + 40 + 8 = 62. An offset or header size set by the caller
  // changes only the fields: no bytes are added or left out to match.
  const std::uint32_t offset = layout.dataOffset.value_or(kFileHeaderSize + kInfoHeaderSize + paletteBytes);
  BmpBytes out{'B', 'M'};
  put32(out, offset + static_cast<std::uint32_t>(layout.data.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, layout.infoHeaderSize.value_or(kInfoHeaderSize));
  put32(out, static_cast<std::uint32_t>(layout.width));
  put32(out, static_cast<std::uint32_t>(layout.height));
  put16(out, 1);
  put16(out, layout.bitCount);
  put32(out, layout.compression);
  put32(out, static_cast<std::uint32_t>(layout.data.size()));
  put32(out, 2835);  // 72 dots an inch
  put32(out, 2835);
  put32(out, layout.colorsUsed.value_or(static_cast<std::uint32_t>(layout.palette.size())));
  put32(out, 0);
  // Entries are stored blue, green, red and a zero byte.
  for (const std::uint32_t rgb : layout.palette) {
    out.push_back(static_cast<std::uint8_t>(rgb));
    out.push_back(static_cast<std::uint8_t>(rgb >> 8));
    out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    out.push_back(0);
  }
  out.insert(out.end(), layout.data.begin(), layout.data.end());
  return out;
}

BmpBytes bmp(std::int32_t width, std::int32_t height, std::uint16_t bitCount, BmpBytes data,
             const std::function<void(BmpLayout&)>& lie) {
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.bitCount = bitCount;
  layout.data = std::move(data);
  if (lie) lie(layout);
  return writeBmp(layout);
}

BmpBytes packRows(int width, int rows, int bitCount, const std::function<std::uint32_t(int, int)>& value) {
  BmpBytes out;
  for (int row = 0; row < rows; ++row) {
    // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    BmpBytes line((static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4, 0);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = value(x, row);
      if (bitCount >= 8) {
        for (int byte = 0; byte < bitCount / 8; ++byte)
          line[static_cast<std::size_t>(x * bitCount / 8 + byte)] = static_cast<std::uint8_t>(v >> (8 * byte));
        continue;
      }
      const int bit = x * bitCount;
      // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0. A value wider than bitCount would
      // spill into the pixel to its left.
      const int shift = 8 - bitCount - bit % 8;  // the leftmost pixel in the high bits
      line[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(v << shift);
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

BmpBytes iconOf(const BmpBytes& picture, bool png) {
  const auto le32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(picture[at] | picture[at + 1] << 8 | picture[at + 2] << 16 |
                                      picture[at + 3] << 24);
  };
  BmpBytes stored;
  if (png) {
    stored = picture;
  } else {
    // le32 still reads at offsets in the whole file, while stored has lost 14 bytes: the height at
    // 22 is at 8 there.
    stored.assign(picture.begin() + 14, picture.end());
    const std::uint32_t width = le32(18), height = le32(22);
    const std::uint32_t doubled = 2 * height;
    for (int i = 0; i < 4; ++i) stored[8 + i] = static_cast<std::uint8_t>(doubled >> (8 * i));
    // The mask has one bit a pixel, with rows padded to four bytes: a width of 33 takes 8 bytes a
    // row. The height must be positive here.
    stored.resize(stored.size() + (width + 31) / 32 * 4 * height, 0);
  }
  const auto size = static_cast<std::uint32_t>(stored.size());
  BmpBytes icon = {0, 0, 1, 0, 1, 0,  // an icon file of one picture
                   0, 0, 0, 0, 1, 0, 32, 0};
  for (int i = 0; i < 4; ++i) icon.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  icon.insert(icon.end(), {22, 0, 0, 0});  // where the picture starts
  icon.insert(icon.end(), stored.begin(), stored.end());
  return icon;
}

// The OR sets 0x40 in each channel, so none falls below 64. For x = 1, row = 2 the result is
// 0x474A43.
std::uint32_t gradient(int x, int row) {
  return 0x404040u | static_cast<std::uint32_t>((x * 7 % 192) << 16 | (row * 5 % 192) << 8 | ((x + row) % 192));
}

}  // namespace vorl::testing
