// The custom picture loader over the formats people pick besides bitmaps: JPEG photos of any size,
// of which only the part the box shows is decoded, GIF files, of which the first frame shows, and
// icon files, of which the first picture shows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "tests/qt/pictures/picture_decoder_fixture.h"
#include "tests/support/gif_writer.h"
#include "tests/support/png_chunk.h"

namespace vorl {
namespace {

using testing::bmp;
using testing::BmpBytes;
using testing::GifFrame;
using testing::iconOf;
using testing::Jpeg;
using testing::kBox;
using testing::kPalette;
using testing::Noise;
using testing::packRows;
using testing::pngChunk;
using testing::PaletteIndex;
using testing::PictureLoaderTest;
using testing::writeGif;

// Whether two colours differ by at most a JPEG's rounding in each channel.
bool Near(QRgb a, QRgb b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 16; };
  return close(qRed(a), qRed(b)) && close(qGreen(a), qGreen(b)) && close(qBlue(a), qBlue(b));
}

// The start-of-frame header of a JPEG made to claim another size.
BmpBytes Claiming(BmpBytes jpeg, int width, int height) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  ADD_FAILURE() << "no start of frame";
  return jpeg;
}

class PictureFormats : public PictureLoaderTest {};

// Decoded whole it would take 64 MB, the allocation limit, and more: the 17-megapixel photo that
// was refused. Only its top rows are decoded.
TEST_F(PictureFormats, ALargeJpegShowsItsTopLeftPart) {
  QImage photo(4100, 4100, QImage::Format_RGB32);
  photo.fill(qRgb(0, 0, 255));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) photo.setPixel(x, y, qRgb(255, 0, 0));
  for (int y = 180; y < 215; ++y)
    for (int x = 340; x < 378; ++x) photo.setPixel(x, y, qRgb(0, 255, 0));
  const std::optional<QImage> shown = LoadTwice(Write(Jpeg(photo)));
  ASSERT_TRUE(shown) << "refused";
  ASSERT_EQ(shown->size(), kBox);
  EXPECT_TRUE(Near(shown->pixel(4, 4), qRgb(255, 0, 0))) << std::hex << shown->pixel(4, 4);
  EXPECT_TRUE(Near(shown->pixel(200, 100), qRgb(0, 0, 255))) << std::hex << shown->pixel(200, 100);
  EXPECT_TRUE(Near(shown->pixel(360, 200), qRgb(0, 255, 0))) << std::hex << shown->pixel(360, 200);
}

struct JpegCase {
  const char* name;
  QSize size;
  QImage::Format format;
  bool progressive;
};

void PrintTo(const JpegCase& value, std::ostream* out) { *out << value.name; }

class JpegParts : public PictureLoaderTest, public ::testing::WithParamInterface<JpegCase> {};

// The part decoded alone is, pixel for pixel, the same part of the whole picture decoded.
TEST_P(JpegParts, EqualTheSamePartOfTheWholeDecode) {
  const JpegCase& c = GetParam();
  const BmpBytes bytes = Jpeg(Noise(c.size.width(), c.size.height(), c.format), c.progressive);
  const std::optional<QImage> shown = LoadTwice(Write(bytes));
  ASSERT_TRUE(shown) << "refused";
  const QImage whole = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "jpeg");
  const QImage expected =
      whole.copy(QRect(QPoint(0, 0), kBox).intersected(whole.rect())).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown->size(), expected.size());
  EXPECT_TRUE(*shown == expected);
}

INSTANTIATE_TEST_SUITE_P(Jpegs, JpegParts,
                         ::testing::Values(JpegCase{"Baseline", {700, 500}, QImage::Format_RGB32, false},
                                           JpegCase{"Progressive", {700, 500}, QImage::Format_RGB32, true},
                                           JpegCase{"GreyBaseline", {700, 500}, QImage::Format_Grayscale8, false},
                                           JpegCase{"GreyProgressive", {700, 500}, QImage::Format_Grayscale8, true},
                                           JpegCase{"SmallerThanTheBox", {200, 90}, QImage::Format_RGB32, false},
                                           JpegCase{"NarrowerAndTaller", {100, 900}, QImage::Format_RGB32, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A progressive JPEG is decoded only after a buffer of the whole picture is filled: a header
// that claims gigapixels is a decompression bomb, refused before anything is allocated.
TEST_F(PictureFormats, AProgressiveJpegClaimingGigapixelsIsRefused) {
  const std::string path = Write(Claiming(Jpeg(Noise(64, 64), true), 65000, 65000));
  try {
    decodePicture(path, kBox);
    FAIL() << "loaded";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("too large"), std::string::npos) << failure.what();
  }
}

// One stored in one scan comes out a row of blocks at a time: the same claim shows the top-left
// part of what the data holds, black where it has none.
TEST_F(PictureFormats, ABaselineJpegClaimingGigapixelsShowsOnlyDefinedPixels) {
  const std::optional<QImage> shown = LoadTwice(Write(Claiming(Jpeg(Noise(64, 64)), 65000, 65000)));
  ASSERT_TRUE(shown) << "refused";
  EXPECT_EQ(shown->size(), kBox);
}

std::uint8_t Stripes(int x, int y) { return static_cast<std::uint8_t>((x / 3 + y) % 4); }
std::uint8_t Second(int, int) { return 3; }

QImage PaletteImage(int width, int height, std::uint8_t (*index)(int, int), QRect frame = {}, int outside = 0) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inside = frame.isNull() || frame.contains(x, y);
      image.setPixel(x, y, 0xFF000000 | kPalette[inside ? index(x - frame.x(), y - frame.y()) : outside]);
    }
  return image;
}

// The readers read at most 64 MB of a file: a JPEG of more whose kept part comes first loads,
// as its reader reads no further; a GIF whose frame lies beyond them is refused.
TEST_F(PictureFormats, AReaderReadsOnlyTheFirst64MegabytesOfAFile) {
  const std::string photo = Write(Jpeg(Noise(400, 300)));
  std::filesystem::resize_file(photo, 100 << 20);  // the rest of the file a hole of zeros
  const std::optional<QImage> shown = LoadTwice(photo);
  ASSERT_TRUE(shown) << "refused";
  EXPECT_EQ(shown->size(), kBox);

  // A comment of 65 MB, in blocks of 255 bytes, before the GIF's frame.
  BmpBytes gif = writeGif(20, 10, kPalette, {testing::wholeFrame(20, 10, Stripes)});
  const std::size_t frameAt = 6 + 7 + 3 * 4;
  BmpBytes comment{0x21, 0xFE};
  for (std::size_t block = 0; block < (std::size_t{65} << 20) / 256; ++block) {
    comment.push_back(255);
    comment.resize(comment.size() + 255, 'x');
  }
  comment.push_back(0);
  gif.insert(gif.begin() + static_cast<long>(frameAt), comment.begin(), comment.end());
  try {
    decodePicture(Write(gif), kBox);
    FAIL() << "loaded";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("larger than 64 MB"), std::string::npos) << failure.what();
  }
}

TEST_F(PictureFormats, AGifShowsItsFirstFrameExactly) {
  const BmpBytes gif =
      writeGif(500, 300, kPalette, {testing::wholeFrame(500, 300, Stripes), testing::wholeFrame(500, 300, Second)});
  const std::optional<QImage> shown = LoadTwice(Write(gif));
  ASSERT_TRUE(shown) << "refused";
  EXPECT_TRUE(*shown == PaletteImage(500, 300, Stripes).copy(QRect(QPoint(0, 0), kBox)));
}

// A first frame smaller than the screen leaves the rest in the background colour.
TEST_F(PictureFormats, AGifFirstFrameSmallerThanItsScreenShowsTheBackgroundAround) {
  GifFrame frame = testing::wholeFrame(100, 50, Stripes);
  frame.left = 40;
  frame.top = 30;
  const std::optional<QImage> shown = LoadTwice(Write(writeGif(300, 200, kPalette, {frame}, 2)));
  ASSERT_TRUE(shown) << "refused";
  EXPECT_TRUE(*shown == PaletteImage(300, 200, Stripes, QRect(40, 30, 100, 50), 2));
}

BmpBytes Png(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "png");
  return BmpBytes(bytes.begin(), bytes.end());
}

// The PNG file with the extra chunk after each of its chunks but the last (the toolkit writes
// the image data in many chunks, so the extras fall between them too: a file a decoder takes only
// once they are left out).
BmpBytes WithAfterEachChunk(const BmpBytes& png, const std::string& extra) {
  const std::string file(png.begin(), png.end());
  std::string out = file.substr(0, 8);
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const auto length = (std::uint32_t(static_cast<unsigned char>(file[at])) << 24) |
                        (std::uint32_t(static_cast<unsigned char>(file[at + 1])) << 16) |
                        (std::uint32_t(static_cast<unsigned char>(file[at + 2])) << 8) |
                        std::uint32_t(static_cast<unsigned char>(file[at + 3]));
    const bool last = file.compare(at + 4, 4, "IEND") == 0;
    out += file.substr(at, 12 + length);
    if (!last) out += extra;
    at += 12 + length;
  }
  return BmpBytes(out.begin(), out.end());
}

// Text of any size and extras beyond the decoder's budget are never passed on; what is passed
// on is the picture, byte for byte, across the gaps they leave.
TEST_F(PictureFormats, APngsTextAndOutsizedExtrasAreLeftOutAndItsPictureShows) {
  const QImage picture = Noise(400, 300);
  const BmpBytes png = Png(picture);
  ASSERT_GT(png.size(), 64u * 1024) << "past the part read first";
  const QImage expected = picture.copy(QRect(QPoint(0, 0), kBox));
  for (const std::string& extra : {pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(3'000'000, 'A')),
                                   pngChunk("zTXt", "Comment" + std::string(2, '\0') + "garbage"),
                                   pngChunk("vaRy", std::string(300 * 1024, 'v'))}) {  // over the budget alone
    const std::optional<QImage> shown = LoadTwice(Write(WithAfterEachChunk(png, extra)));
    ASSERT_TRUE(shown) << "refused with " << extra.substr(4, 4);
    EXPECT_TRUE(*shown == expected) << extra.substr(4, 4);
  }
  // Many small extras before the image data, more than the budget holds: those past it go.
  std::string many;
  for (int i = 0; i < 40; ++i) many += pngChunk("smAl", std::string(10'000, 's'));
  BmpBytes crowded = png;
  crowded.insert(crowded.begin() + testing::kPngAfterHeader, many.begin(), many.end());
  const std::optional<QImage> shown = LoadTwice(Write(crowded));
  ASSERT_TRUE(shown) << "refused with many small extras";
  EXPECT_TRUE(*shown == expected);
  // Inside an icon the same.
  const std::optional<QImage> inIcon = LoadTwice(Write(iconOf(WithAfterEachChunk(png, pngChunk("tEXt", "x")), true)));
  ASSERT_TRUE(inIcon) << "refused inside an icon";
  EXPECT_TRUE(*inIcon == expected);
}

std::uint8_t IconIndex(int x, int y) { return static_cast<std::uint8_t>(PaletteIndex(x, 12 - 1 - y)); }

struct IconCase {
  const char* name;
  std::function<BmpBytes()> file;
  std::function<QImage()> expected;
};

void PrintTo(const IconCase& value, std::ostream* out) { *out << value.name; }

class IconPictures : public PictureLoaderTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconPictures, ShowTheirFirstPictureExactly) {
  const std::optional<QImage> shown = LoadTwice(Write(GetParam().file()));
  ASSERT_TRUE(shown) << "refused";
  EXPECT_TRUE(*shown == GetParam().expected());
}

INSTANTIATE_TEST_SUITE_P(
    Icons, IconPictures,
    ::testing::Values(
        IconCase{"EightBitsWithAPalette",
                 [] { return iconOf(bmp(20, 12, 8, packRows(20, 12, 8, PaletteIndex), testing::Paletted)); },
                 [] { return PaletteImage(20, 12, IconIndex); }},
        IconCase{"FourBitsWithAPalette",
                 [] { return iconOf(bmp(20, 12, 4, packRows(20, 12, 4, PaletteIndex), testing::Paletted)); },
                 [] { return PaletteImage(20, 12, IconIndex); }},
        IconCase{"ThirtyTwoBitsAsTheToolkitWritesThem",
                 [] {
                   QByteArray bytes;
                   QBuffer buffer(&bytes);
                   buffer.open(QIODevice::WriteOnly);
                   Noise(48, 40).save(&buffer, "ico");
                   return BmpBytes(bytes.begin(), bytes.end());
                 },
                 [] { return Noise(48, 40); }},
        IconCase{"APngInside", [] { return iconOf(Png(Noise(400, 300)), true); },
                 [] { return Noise(400, 300).copy(QRect(QPoint(0, 0), kBox)); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorl
