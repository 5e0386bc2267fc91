// The custom picture loader over damaged bitmaps, GIF files and JPEG files that may be refused or
// shown: when shown, only with pixels the file decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "tests/qt/pictures/picture_decoder_fixture.h"
#include "tests/support/gif_writer.h"

namespace vorl {
namespace {

using testing::bmp;
using testing::BmpBytes;
using testing::BmpLayout;
using testing::GifFrame;
using testing::gradient;
using testing::iconOf;
using testing::Jpeg;
using testing::kPalette;
using testing::Noise;
using testing::packRows;
using testing::Paletted;
using testing::PaletteIndex;
using testing::PictureLoaderTest;
using testing::Rle4;
using testing::Rle8;

// Damaged files whose handling is the reader's choice: refused, or shown with defined pixels.
struct DamagedCase {
  // Becomes the test's name through the generator at the end of the file, so it must be unique and
  // hold only letters and digits.
  const char* name;
  // Called inside the test, so building the table at program start writes no bitmap, GIF or JPEG.
  std::function<BmpBytes()> file;
  bool paletted;                   // when shown, every pixel is black or a colour of kPalette
  bool mayBeTransparent = false;   // or transparent, where the file says so
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const DamagedCase& value, std::ostream* out) { *out << value.name; }

// The header promises 200 rows, but the data ends inside the fourth. At 24 bits a row takes 900
// bytes, so 3500 of 3600 remain and the fourth row stops after 266 whole pixels and two bytes of
// the next. At 8 bits 1100 of 1200 remain, which leaves 200 pixels of that row.
BmpBytes CutMidRow(int bits, const std::function<void(BmpLayout&)>& lie) {
  BmpBytes rows = packRows(300, 4, bits, bits == 24 ? gradient : PaletteIndex);
  rows.erase(rows.end() - 100, rows.end());  // 300 x 4 pixels are always more than 100 bytes
  return bmp(300, 200, static_cast<std::uint16_t>(bits), rows, lie);
}

// A sound 30 x 20 picture but for what lie changes. Here lie is called unchecked, so it must not
// be empty, unlike the one Icon8 takes.
BmpBytes Plain8(const std::function<void(BmpLayout&)>& lie) {
  return bmp(30, 20, 8, packRows(30, 20, 8, PaletteIndex), [&](BmpLayout& layout) {
    // The palette goes in first so that lie has the last word on every field.
    Paletted(layout);
    lie(layout);
  });
}

// Gives only 0 to 3, the indexes of kPalette. The stripes shift by one every two rows: (3, 2)
// gives (3 + 1) % 4 = 0.
std::uint8_t GifStripes(int x, int y) { return static_cast<std::uint8_t>((x + y / 2) % 4); }

// A GIF of kPalette: a 300 x 200 screen and one frame, changed by damage.
BmpBytes DamagedGif(const std::function<void(GifFrame&)>& damage = {}, int width = 300, int height = 200) {
  // The frame stays 300 x 200 whatever width and height say; these set only the screen, which lets
  // a case make the two disagree.
  GifFrame frame = testing::wholeFrame(300, 200, GifStripes);
  if (damage) damage(frame);
  return testing::writeGif(width, height, kPalette, {frame});
}

BmpBytes Cut(BmpBytes bytes, std::size_t keep) {
  // Without the minimum, a keep beyond the end would lengthen the file with zero bytes.
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

// Bytes from the middle on changed, as a damaged copy has them.
BmpBytes Scrambled(BmpBytes bytes) {
  // The first half stays as written. Each byte touched does change: the step adds 30 * b + 7,
  // which is odd and so never a multiple of 256. For example, 10 becomes 317, stored as 61.
  for (std::size_t i = bytes.size() / 2; i < bytes.size(); i += 7)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] * 31 + 7);
  return bytes;
}

// The table's cuts add up this layout: 22 bytes of icon directory, 40 of info header, 16 for four
// palette entries, then rows of 30 pixels padded to 32 bytes.
BmpBytes Icon8(const std::function<void(BmpLayout&)>& lie = {}) {
  return iconOf(bmp(30, 20, 8, packRows(30, 20, 8, PaletteIndex), [&](BmpLayout& layout) {
    Paletted(layout);
    if (lie) lie(layout);
  }));
}

// The icon file's directory changed: byte at changed to value.
BmpBytes IconWith(std::size_t at, std::uint8_t value) {
  BmpBytes icon = Icon8();
  // The index is not checked and must lie inside the file. In the icon format byte 4 is the low
  // byte of the picture count, 17 the top byte of the picture's length and 21 that of its offset;
  // 22 + 8 is past the directory, the low byte of the bitmap's height.
  icon[at] = value;
  return icon;
}

const DamagedCase kDamagedCases[] = {
    {"Cut24BitMidRow", [] { return CutMidRow(24, {}); }, false},
    {"Cut8BitMidRow", [] { return CutMidRow(8, Paletted); }, true},
    {"Rle8CutShort",
     [] {
       // Runs of three and five fill 8 of the bottom row's 10 pixels, then the data stops without
       // an end code.
       return bmp(10, 4, 8, {3, 1, 5, 2}, Rle8);
     },
     true},
    {"Rle4CutShort",
     [] {
       // The last byte is a run's count whose colour byte is absent.
       return bmp(10, 4, 4, {3, 0x11, 5}, Rle4);
     },
     true},
    {"Rle8RunPastTheLine",
     [] {
       return bmp(10, 4, 8, {255, 1, 255, 2, 0, 1}, Rle8);
     },
     true},
    {"Rle4RunPastTheLine",
     [] {
       return bmp(10, 4, 4, {255, 0x12, 255, 0x21, 0, 1}, Rle4);
     },
     true},
    {"Rle8DeltaPastTheImage",
     [] {
       // The delta moves 200 right and 200 up, far outside 10 x 4, and the run of three after it
       // would be drawn there.
       return bmp(10, 4, 8, {0, 2, 200, 200, 3, 1, 0, 1}, Rle8);
     },
     true},
    {"Rle8AbsoluteRunPastTheEnd",
     [] {
       return bmp(10, 4, 8, {0, 255, 1, 2, 3}, Rle8);
     },
     true},
    {"Rle4AbsoluteRunPastTheEnd",
     [] {
       // 255 pixels at two to a byte need 128 bytes; only two follow.
       return bmp(10, 4, 4, {0, 255, 0x12, 0x30}, Rle4);
     },
     true},
    {"Rle8WithoutEndCodes", [] { return bmp(10, 4, 8, BmpBytes(6, 1), Rle8); }, true},
    {"PaletteLargerThanTheFile", [] { return Plain8([](BmpLayout& layout) { layout.colorsUsed = 256; }); }, true},
    {"AbsurdPaletteCount", [] { return Plain8([](BmpLayout& layout) { layout.colorsUsed = 0xFFFFFFFF; }); }, true},
    {"InfoHeaderSizeTooLarge", [] { return Plain8([](BmpLayout& layout) { layout.infoHeaderSize = 1000; }); }, true},
    {"InfoHeaderSizeTooSmall", [] { return Plain8([](BmpLayout& layout) { layout.infoHeaderSize = 13; }); }, true},
    {"DataOffsetPastTheEnd", [] { return Plain8([](BmpLayout& layout) { layout.dataOffset = 100000; }); }, true},
    {"DataOffsetIntoTheHeader", [] { return Plain8([](BmpLayout& layout) { layout.dataOffset = 10; }); }, true},
    {"NegativeWidth", [] { return Plain8([](BmpLayout& layout) { layout.width = -30; }); }, true},
    {"ZeroHeight", [] { return Plain8([](BmpLayout& layout) { layout.height = 0; }); }, true},
    {"MostNegativeHeight", [] { return Plain8([](BmpLayout& layout) { layout.height = INT32_MIN; }); }, true},
    {"OddBitCount", [] { return Plain8([](BmpLayout& layout) { layout.bitCount = 7; }); }, true},
    {"RunLengthWith24Bits",
     [] {
       // The codes are well formed for 8 bits; only the bit count contradicts them.
       return bmp(10, 4, 24, {3, 1, 0, 0, 2, 2, 0, 1}, Rle8);
     },
     false},
    {"UnknownCompression", [] { return Plain8([](BmpLayout& layout) { layout.compression = 9; }); }, true},
    {"GifCutInTheImageData", [] { return Cut(DamagedGif(), 20000); }, true},
    {"GifCutInTheColourTable", [] { return Cut(DamagedGif(), 20); }, true},
    {"GifWithoutItsTrailer", [] { return Cut(DamagedGif(), DamagedGif().size() - 1); }, true},
    {"GifScrambledData", [] { return Scrambled(DamagedGif()); }, true},
    {"GifFrameBeyondTheScreen",
     [] {
       // Only the frame's first 50 columns and 50 rows still fall on the 300 x 200 screen.
       return DamagedGif([](GifFrame& frame) {
         frame.left = 250;
         frame.top = 150;
       });
     },
     true},
    {"GifFrameWithTransparency", [] { return DamagedGif([](GifFrame& frame) { frame.transparent = 1; }); }, true,
     true},
    {"GifScreenOfZeroSize", [] { return DamagedGif({}, 0, 0); }, true},
    {"GifScreenFarLargerThanItsFrame", [] { return DamagedGif({}, 65535, 65535); }, true},
    // The icon reader leaves the pixels of a bit count it does not read as the allocator gave them.
    {"IconOfAnUnreadBitCount", [] { return Icon8([](BmpLayout& layout) { layout.bitCount = 2; }); }, true},
    {"IconCutInItsColourRows", [] { return Cut(Icon8(), 22 + 40 + 16 + 300); }, true},
    {"IconCutInItsPalette", [] { return Cut(Icon8(), 22 + 40 + 6); }, true},
    {"IconOfNoPictures", [] { return IconWith(4, 0); }, true},
    {"IconPicturePastTheEnd", [] { return IconWith(21, 0x7F); }, true},
    {"IconPictureLongerThanTheFile", [] { return IconWith(17, 0x7F); }, true},
    {"IconWithAnOddHeight", [] { return IconWith(22 + 8, 41); }, true},
    {"JpegCutInTheScan", [] { return Cut(Jpeg(Noise(600, 400)), 20000); }, false},
    {"ProgressiveJpegCutInTheScans", [] { return Cut(Jpeg(Noise(600, 400), true), 40000); }, false},
    {"JpegScrambledScan", [] { return Scrambled(Jpeg(Noise(600, 400))); }, false},
    {"ProgressiveJpegScrambledScans", [] { return Scrambled(Jpeg(Noise(600, 400), true)); }, false},
    {"JpegCutInItsHeaders", [] { return Cut(Jpeg(Noise(600, 400)), 300); }, false},
};

class DamagedPictures : public PictureLoaderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPictures, AreRefusedOrShowOnlyDefinedPixels) {
  // LoadTwice itself fails the test when the two loads differ, which is how pixels left unset in
  // memory are noticed.
  const std::optional<QImage> shown = LoadTwice(Write(GetParam().file()));
  // True-colour and JPEG cases have no short list of allowed colours, so the comparison of the two
  // loads is their whole check.
  if (!shown || !GetParam().paletted) return;
  for (int y = 0; y < shown->height(); ++y)
    for (int x = 0; x < shown->width(); ++x) {
      // The alpha byte is dropped because kPalette holds plain 0xRRGGBB values.
      const QRgb pixel = shown->pixel(x, y) & 0xFFFFFF;
      const bool transparent = GetParam().mayBeTransparent && qAlpha(shown->pixel(x, y)) == 0;
      // Black is allowed for places the file has no data for. The assertion ends the test at the
      // first bad pixel, which avoids a message for each of thousands.
      ASSERT_TRUE(pixel == 0 || transparent || std::find(kPalette.begin(), kPalette.end(), pixel) != kPalette.end())
          << "colour " << std::hex << pixel << " at " << std::dec << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPictures, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace vorl
