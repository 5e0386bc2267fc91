// The custom picture loader over well-formed and damaged bitmaps whose every pixel is known, and
// over files that are no pictures at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/qt/pictures/picture_decoder_fixture.h"
#include "tests/support/named_pipe.h"

namespace vorl {
namespace {

using testing::bmp;
using testing::BmpBytes;
using testing::BmpLayout;
using testing::gradient;
using testing::kBox;
using testing::kPalette;
using testing::packRows;
using testing::Paletted;
using testing::PaletteIndex;
using testing::PictureLoaderTest;
using testing::Rle4;
using testing::Rle8;

// The picture as the loader should give it: colour(x, y) with y from the top, black where the
// file has no data (colour gives nothing).
QImage Expected(int width, int height, const std::function<std::optional<std::uint32_t>(int, int)>& colour) {
  QImage image(std::min(width, kBox.width()), std::min(height, kBox.height()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000 | colour(x, y).value_or(0));
  return image;
}

// Bottom-up files: the first stored row is the picture's last.
std::optional<std::uint32_t> StoredRowsOnly(int x, int y, int height, int storedRows,
                                            const std::function<std::uint32_t(int, int)>& value) {
  const int row = height - 1 - y;
  if (row >= storedRows) return std::nullopt;
  return value(x, row);
}

std::uint32_t TwoColours(int x, int row) { return static_cast<std::uint32_t>((x + row) % 2); }

// Every pixel of a whole file: fromRow(x, row) gives the colour of stored row `row`.
std::optional<QImage> Whole(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
  return Expected(width, std::abs(height),
                  [=](int x, int y) { return std::optional(colour(x, height < 0 ? y : height - 1 - y)); });
}

std::uint32_t PaletteColour(int x, int row) { return kPalette[PaletteIndex(x, row)]; }
std::uint32_t TwoColourColour(int x, int row) { return kPalette[TwoColours(x, row)]; }

struct PictureCase {
  const char* name;
  std::function<BmpBytes()> file;
  // Empty: refused. Otherwise the exact picture shown.
  std::function<std::optional<QImage>()> expected;
};

void PrintTo(const PictureCase& value, std::ostream* out) { *out << value.name; }

std::optional<QImage> Refused() { return std::nullopt; }

std::optional<QImage> CutShort24Shown() {
  return Expected(300, 200, [](int x, int y) { return StoredRowsOnly(x, y, 200, 3, gradient); });
}

std::optional<QImage> CutShort8Shown() {
  return Expected(300, 200, [](int x, int y) {
    const auto index = StoredRowsOnly(x, y, 200, 5, PaletteIndex);
    return index ? std::optional(kPalette[*index]) : std::nullopt;
  });
}

// Run-length codes for a 10 x 4 picture: the bottom row has three pixels then an end of line, a
// delta skips from (2, 1) to (6, 2), and the end of the bitmap comes before the top row. For
// RLE4 a run's byte holds two colours, here both the same.
const BmpBytes kSkippingRle8 = {3, 1, 0, 0, 2, 2, 0, 2, 4, 1, 2, 3, 0, 0, 0, 1};
const BmpBytes kSkippingRle4 = {3, 0x11, 0, 0, 2, 0x22, 0, 2, 4, 1, 2, 0x33, 0, 0, 0, 1};

std::optional<std::uint32_t> SkippingRleColour(int x, int y) {
  const int row = 3 - y;
  if (row == 0 && x < 3) return kPalette[1];
  if (row == 1 && x < 2) return kPalette[2];
  if (row == 2 && x >= 6 && x < 8) return kPalette[3];
  return std::nullopt;
}

// Palette colours of the first stored row of a 4-row picture, black after them and above.
std::optional<std::uint32_t> BottomRowOnly(int x, int y, std::vector<int> indexes) {
  if (y != 3 || x >= static_cast<int>(indexes.size())) return std::nullopt;
  return kPalette[static_cast<std::size_t>(indexes[static_cast<std::size_t>(x)])];
}

const PictureCase kExactCases[] = {
    {"Whole1Bit",
     [] {
       return bmp(21, 9, 1, packRows(21, 9, 1, TwoColours), [](BmpLayout& layout) {
         layout.palette = {kPalette[0], kPalette[1]};
       });
     },
     [] { return Whole(21, 9, TwoColourColour); }},
    {"Whole4Bit", [] { return bmp(13, 7, 4, packRows(13, 7, 4, PaletteIndex), Paletted); },
     [] { return Whole(13, 7, PaletteColour); }},
    {"Whole8Bit", [] { return bmp(13, 7, 8, packRows(13, 7, 8, PaletteIndex), Paletted); },
     [] { return Whole(13, 7, PaletteColour); }},
    {"Whole24Bit", [] { return bmp(20, 10, 24, packRows(20, 10, 24, gradient)); },
     [] { return Whole(20, 10, gradient); }},
    {"Whole24BitTopDown", [] { return bmp(20, -10, 24, packRows(20, 10, 24, gradient)); },
     [] { return Whole(20, -10, gradient); }},
    {"Whole32Bit", [] { return bmp(20, 10, 32, packRows(20, 10, 32, gradient)); },
     [] { return Whole(20, 10, gradient); }},
    {"Larger24BitIsCutAtTheBox", [] { return bmp(400, 230, 24, packRows(400, 230, 24, gradient)); },
     [] { return Whole(400, 230, gradient); }},
    {"CutShort24Bit", [] { return bmp(300, 200, 24, packRows(300, 3, 24, gradient)); }, CutShort24Shown},
    {"CutShort8Bit", [] { return bmp(300, 200, 8, packRows(300, 5, 8, PaletteIndex), Paletted); }, CutShort8Shown},
    {"Rle8EndOfLineDeltaAndEarlyEnd", [] { return bmp(10, 4, 8, kSkippingRle8, Rle8); },
     [] { return Expected(10, 4, SkippingRleColour); }},
    {"Rle4EndOfLineDeltaAndEarlyEnd", [] { return bmp(10, 4, 4, kSkippingRle4, Rle4); },
     [] { return Expected(10, 4, SkippingRleColour); }},
    // The file ends where a run's colour or an odd absolute run's last byte should be.
    {"Rle8RunWithoutItsColour",
     [] {
       return bmp(10, 4, 8, {3, 1, 5}, Rle8);
     },
     [] { return Expected(10, 4, [](int x, int y) {
            return BottomRowOnly(x, y, {1, 1, 1});
          }); }},
    {"Rle4OddAbsoluteRunCutShort",
     [] {
       return bmp(10, 4, 4, {0, 5, 0x12, 0x30}, Rle4);
     },
     [] { return Expected(10, 4, [](int x, int y) {
            return BottomRowOnly(x, y, {1, 2, 3, 0});
          }); }},
    {"ZeroBytes", [] { return BmpBytes{}; }, Refused},
    {"OneByte", [] { return BmpBytes{'B'}; }, Refused},
    {"AbsurdDimensions", [] { return bmp(100000, 100000, 24, packRows(4, 4, 24, gradient)); }, Refused},
};

class ExactPictures : public PictureLoaderTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ExactPictures, ShowTheFilesPixelsAndBlackWhereThereAreNone) {
  const std::optional<QImage> shown = LoadTwice(Write(GetParam().file()));
  const std::optional<QImage> expected = GetParam().expected();
  ASSERT_EQ(shown.has_value(), expected.has_value()) << (expected ? "refused" : "shown");
  if (!expected) return;
  ASSERT_EQ(shown->size(), expected->size());
  for (int y = 0; y < expected->height(); ++y)
    for (int x = 0; x < expected->width(); ++x)
      ASSERT_EQ(shown->pixel(x, y), expected->pixel(x, y)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, ExactPictures, ::testing::ValuesIn(kExactCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening a named pipe for reading waits for a writer; the loader must not.
TEST_F(PictureLoaderTest, NamedPipeIsRefusedWithoutWaiting) {
  const std::filesystem::path pipe = folder.path() / "pipe.bmp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  try {
    testing::withoutWaitingOn(pipe, [&] { return decodePicture(pipe.string(), kBox); });
    FAIL() << "a named pipe was loaded";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("not a regular file"), std::string::npos) << failure.what();
  }
}

TEST_F(PictureLoaderTest, FolderAndMissingFileAreRefusedAndTheEmptyPathIsEmpty) {
  EXPECT_THROW(decodePicture(folder.path().string(), kBox), Failure);
  EXPECT_THROW(decodePicture((folder.path() / "missing.bmp").string(), kBox), Failure);
  EXPECT_TRUE(decodePicture("", kBox).isNull());
}

}  // namespace
}  // namespace vorl
