/*
 * Turns the bytes of an uncompressed bitmap file into an image whose top row comes first. The
 * header is read and checked before the palette and the pixels, since its depth, size and offsets
 * decide where those lie. Every read ends in one bounds check, so a header that lies about an
 * offset or a count leads to an exception, not a read past the end. Reading by path adds the path
 * in front of the failure's message.
 */
#include "tests/support/bmp_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vorl::testing {
namespace {

class Bytes {
 public:
  // Keeps a reference only, so the vector must outlive this object.
  explicit Bytes(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  std::uint32_t u8(std::size_t at) const {
    if (at >= bytes_.size()) throw std::runtime_error("the bitmap file is cut short");
    return bytes_[at];
  }
  // Low byte first: 0x34 0x12 gives 0x1234.
  std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  // The colour stored as blue, green, red, as the program's pixels hold it.
  std::uint32_t pixelOf(std::size_t at) const {
    return vorl::pixelOf({static_cast<std::uint8_t>(u8(at + 2)), static_cast<std::uint8_t>(u8(at + 1)),
                          static_cast<std::uint8_t>(u8(at))});
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
};

}  // namespace

PixelImage readBmp(const std::vector<std::uint8_t>& data) {
  const Bytes bytes(data);
  if (bytes.u8(0) != 'B' || bytes.u8(1) != 'M') throw std::runtime_error("not a bitmap file");
  const std::size_t offset = bytes.u32(10);
  // Where the palette starts: a 40-byte info header gives 14 + 40 = 54.
  const std::size_t header = 14 + bytes.u32(14);
  const auto width = static_cast<std::int32_t>(bytes.u32(18));
  const auto storedHeight = static_cast<std::int32_t>(bytes.u32(22));
  const std::uint32_t bitCount = bytes.u16(28);
  if (bytes.u32(30) != 0) throw std::runtime_error("a compressed bitmap file");
  // The limits also keep the negation below from overflowing and bound the memory the image takes.
  if (width <= 0 || storedHeight == 0 || width > 16384 || storedHeight > 16384 || storedHeight < -16384)
    throw std::runtime_error("a bitmap file of no sensible size");
  const bool fromTop = storedHeight < 0;
  const int height = fromTop ? -storedHeight : storedHeight;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
    throw std::runtime_error("a bitmap file of " + std::to_string(bitCount) + " bits a pixel");
  std::vector<std::uint32_t> palette;
  if (bitCount <= 8) {
    const std::uint32_t used = bytes.u32(46);
    // A count of zero means a full palette, 16 entries at 4 bits.
    const std::size_t entries = used != 0 ? used : std::size_t{1} << bitCount;
    for (std::size_t i = 0; i < entries; ++i) palette.push_back(bytes.pixelOf(header + 4 * i));
  }
  PixelImage image = PixelImage::black(width, height);
  // Rows are padded to four bytes: 6 pixels of 24 bits are 144 bits, (144 + 31) / 32 * 4 = 20
  // bytes.
  const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
  for (int row = 0; row < height; ++row) {
    const std::size_t start = offset + static_cast<std::size_t>(row) * stride;
    const int y = fromTop ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      if (bitCount >= 24) {
        const std::size_t at = start + static_cast<std::size_t>(x) * (bitCount / 8);
        pixel = bytes.pixelOf(at);
      } else {
        const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
        // At 4 bits, pixel 0 gets shift 4 and pixel 1 shift 0.
        const std::uint32_t shift = 8 - bitCount - bit % 8;  // the leftmost pixel in the high bits
        const std::uint32_t number = bytes.u8(start + bit / 8) >> shift & ((1u << bitCount) - 1);
        if (number >= palette.size()) throw std::runtime_error("a pixel beyond the bitmap's palette");
        pixel = palette[number];
      }
      image.pixels[index(x, y, width)] = pixel;
    }
  }
  return image;
}

PixelImage readBmpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  try {
    return readBmp(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace vorl::testing
