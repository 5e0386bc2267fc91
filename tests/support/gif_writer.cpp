#include "tests/support/gif_writer.h"

namespace vorl::testing {
namespace {

void put16(GifBytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// The bits of a code stream, least significant first, packed into sub-blocks of 255 bytes.
class CodeStream {
 public:
  void put(int code, int width) {
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void writeTo(GifBytes& out) {
    if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
    for (std::size_t at = 0; at < bytes_.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, bytes_.size() - at);
      out.push_back(static_cast<std::uint8_t>(n));
      out.insert(out.end(), bytes_.begin() + static_cast<long>(at), bytes_.begin() + static_cast<long>(at + n));
    }
    out.push_back(0);
  }

 private:
  GifBytes bytes_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

// Codes one pixel each: a decoder adds a table entry for every code after the first following a
// clear, and widens its codes once the table reaches twice the clear code; a clear before that
// keeps every code minimumSize + 1 bits wide.
void writeImageData(GifBytes& out, const std::vector<std::uint8_t>& indexes, int minimumSize) {
  const int clear = 1 << minimumSize;
  const int width = minimumSize + 1;
  const int literalsPerClear = clear - 2;
  out.push_back(static_cast<std::uint8_t>(minimumSize));
  CodeStream codes;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    if (i % static_cast<std::size_t>(literalsPerClear) == 0) codes.put(clear, width);
    codes.put(indexes[i], width);
  }
  codes.put(clear + 1, width);  // end of information
  codes.writeTo(out);
}

}  // namespace

GifBytes writeGif(int width, int height, const std::vector<std::uint32_t>& palette, const std::vector<GifFrame>& frames,
                  std::uint8_t background) {
  int sizeBits = 1;
  while ((1 << sizeBits) < static_cast<int>(palette.size())) ++sizeBits;
  GifBytes out{'G', 'I', 'F', '8', '9', 'a'};
  put16(out, width);
  put16(out, height);
  out.push_back(static_cast<std::uint8_t>(0x80 | 0x70 | (sizeBits - 1)));  // a global table of 8-bit colours
  out.push_back(background);
  out.push_back(0);
  for (int i = 0; i < (1 << sizeBits); ++i) {
    const std::uint32_t rgb = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
    out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    out.push_back(static_cast<std::uint8_t>(rgb >> 8));
    out.push_back(static_cast<std::uint8_t>(rgb));
  }
  for (const GifFrame& frame : frames) {
    // A graphic control extension: no disposal, 100 ms, and the transparent index if any.
    out.insert(out.end(), {0x21, 0xF9, 0x04, static_cast<std::uint8_t>(frame.transparent ? 1 : 0), 10, 0,
                           frame.transparent.value_or(0), 0});
    out.push_back(0x2C);
    put16(out, frame.left);
    put16(out, frame.top);
    put16(out, frame.width);
    put16(out, frame.height);
    out.push_back(0);  // no local table, not interlaced
    writeImageData(out, frame.indexes, std::max(2, sizeBits));
  }
  out.push_back(0x3B);
  return out;
}

GifFrame wholeFrame(int width, int height, std::uint8_t (*index)(int x, int y)) {
  GifFrame frame{0, 0, width, height, {}, std::nullopt};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.indexes.push_back(index(x, y));
  return frame;
}

}  // namespace vorl::testing
