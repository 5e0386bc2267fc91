// Picture files for the picture fuzz target: the test bitmap writer's well-formed pictures of
// every depth and both run-length codings, and damaged ones; icon files holding bitmaps; GIF
// files of one and two frames;
// JPEG files in one scan and progressive, in colour and grey; PNG files, plain, with extras
// (text, gamma) before the picture's data, and inside an icon. Generated inputs change mostly
// the headers, where one byte decides how the rest is read (for a PNG file, its chunks' lengths
// and types).
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "tests/fuzz/fuzz_inputs.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/gif_writer.h"

namespace vorl::fuzz {
namespace {

using testing::bmp;
using testing::BmpLayout;
using testing::gradient;
using testing::packRows;

// The 14-byte file header and the 40-byte info header of a bitmap. In the GIF, JPEG and icon seeds
// it is simply the first 54 bytes.
constexpr std::size_t kHeaderBytes = 54;

// Stays within 0 to 3, the entries paletted() provides. Rows are shifted by two, so x = 3 gives 3
// in row 0 and 5 % 4 = 1 in row 1.
std::uint32_t index4(int x, int row) { return static_cast<std::uint32_t>((x + 2 * row) % 4); }
std::uint32_t index2(int x, int row) { return static_cast<std::uint32_t>((x + row) % 2); }

void paletted(BmpLayout& layout) { layout.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}; }
// The palette comes along because the coded bytes are palette indices, not colours.
void rle(BmpLayout& layout, std::uint32_t coding) {
  paletted(layout);
  layout.compression = coding;
}

std::uint8_t gifIndex(int x, int y) { return static_cast<std::uint8_t>((x + 3 * y) % 4); }

// The screen is 21 x 11 in either case. The small frame covers only columns 4 to 12 and rows 3 to
// 7, so the reader must fill the rest itself; the second frame then covers the whole screen with
// index 1.
Bytes gif(bool twoFrames, bool smallFrame) {
  testing::GifFrame first = testing::wholeFrame(smallFrame ? 9 : 21, smallFrame ? 5 : 11, gifIndex);
  if (smallFrame) {
    first.left = 4;
    first.top = 3;
    first.transparent = 2;
  }
  std::vector<testing::GifFrame> frames{first};
  if (twoFrames) frames.push_back(testing::wholeFrame(21, 11, [](int, int) -> std::uint8_t { return 1; }));
  return testing::writeGif(21, 11, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, frames, 1);
}

Bytes jpeg(bool progressive, QImage::Format format) {
  QImage picture(40, 24, QImage::Format_RGB32);
  // Red reaches 39 * 6 = 234 and green 23 * 10 = 230, so only the blue product, up to 897, has to
  // be wrapped.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 6, y * 10, (x * y) % 256));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(picture.convertToFormat(format));
  return Bytes(bytes.begin(), bytes.end());
}

Bytes png() {
  QImage picture(23, 13, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgba(x * 11, y * 19, 90, (x + y) * 8));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "png");
  return Bytes(bytes.begin(), bytes.end());
}

// The PNG file with a text and a gamma chunk after its header chunk (check sums of zero, which
// the decoder checks and the choice of what it is given does not).
Bytes pngWithExtras() {
  Bytes file = png();
  const Bytes extras = {0, 0, 0, 5, 't', 'E', 'X', 't', 'a', 0, 'b', 'c', 'd', 0, 0, 0, 0,
                        0, 0, 0, 4, 'g', 'A', 'M', 'A', 0, 0, 0xB1, 0x8F, 0, 0, 0, 0};
  file.insert(file.begin() + 33, extras.begin(), extras.end());
  return file;
}

}  // namespace

std::vector<Bytes> seeds() {
  const Bytes rle8 = {3, 1, 0, 0, 2, 2, 0, 2, 4, 1, 2, 3, 0, 0, 0, 4, 1, 2, 3, 0, 0, 1};
  const Bytes rle4 = {3, 0x12, 0, 0, 2, 0x23, 0, 2, 4, 1, 2, 0x31, 0, 0, 0, 4, 0x12, 0x30, 0, 1};
  Bytes cut = packRows(40, 30, 24, gradient);
  cut.resize(cut.size() / 3);
  return {
      bmp(17, 9, 1, packRows(17, 9, 1, index2),
          [](BmpLayout& s) {
            s.palette = {0x000000, 0xFFFFFF};
          }),
      bmp(17, 9, 4, packRows(17, 9, 4, index4), paletted),
      bmp(17, 9, 8, packRows(17, 9, 8, index4), paletted),
      bmp(17, 9, 24, packRows(17, 9, 24, gradient)),
      bmp(17, -9, 24, packRows(17, 9, 24, gradient)),
      bmp(17, 9, 32, packRows(17, 9, 32, gradient)),
      bmp(12, 5, 8, rle8, [](BmpLayout& s) { rle(s, testing::kBmpRle8); }),
      bmp(12, 5, 4, rle4, [](BmpLayout& s) { rle(s, testing::kBmpRle4); }),
      bmp(40, 30, 24, cut),
      bmp(40, 30, 8, packRows(40, 3, 8, index4), paletted),
      bmp(17, 9, 8, packRows(17, 9, 8, index4),
          [](BmpLayout& s) {
            paletted(s);
            s.colorsUsed = 256;
          }),
      testing::iconOf(bmp(13, 7, 8, packRows(13, 7, 8, index4), paletted)),
      testing::iconOf(bmp(17, 9, 32, packRows(17, 9, 32, gradient))),
      gif(false, false),
      gif(true, true),
      jpeg(false, QImage::Format_RGB32),
      jpeg(true, QImage::Format_RGB32),
      jpeg(false, QImage::Format_Grayscale8),
      png(),
      pngWithExtras(),
      testing::iconOf(png(), true),
  };
}

Bytes generate(std::mt19937& random) {
  // Built once, as the seeds include encoded JPEG files; each run then changes its own copy.
  static const std::vector<Bytes> starts = seeds();
  Bytes file = starts[random() % starts.size()];
  const int changes = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < changes; ++i) {
    // Three changes in four fall on the headers.
    const std::size_t span = random() % 4 != 0 ? std::min(kHeaderBytes, file.size()) : file.size();
    // Two values in three are 0 to 3, since small numbers are more often plausible in a header
    // field. The check avoids a remainder by zero on an empty file.
    if (span > 0) file[random() % span] = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : random() % 4);
  }
  // The + 1 lets the cut keep the whole file as well as leave nothing. Extending comes after it,
  // so a cut file can also gain a tail of one repeated byte.
  if (random() % 4 == 0) file.resize(random() % (file.size() + 1));
  if (random() % 8 == 0) file.resize(file.size() + random() % 300, static_cast<std::uint8_t>(random()));
  return file;
}

}  // namespace vorl::fuzz
