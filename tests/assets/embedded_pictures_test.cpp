// Checks the pictures compiled into the program: where they live, their BMP headers, and what
// the saver relies on in their content.
#include "core/clock_face_design.h"
#include "core/pictures.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorl {
namespace {

// The lips must fill exactly this rectangle, because the clock is placed over it.
constexpr int kLipsLeft = 55;
// Both ends belong to the rectangle, so it is 264 - 55 + 1 = 210 pixels wide and 164 - 41 + 1 =
// 124 high.
constexpr int kLipsRight = 264;
constexpr int kLipsTop = 41;
constexpr int kLipsBottom = 164;

// Where the light sits in the first and the last logo frame.
constexpr int kGlintX = 268;
constexpr int kGlintY = 64;
// Fractions are allowed here because the flare's centre is compared with an average of pixel
// positions, while the glint is a single pixel.
constexpr double kFlareX = 275;
constexpr double kFlareY = 66;

// A BMP file as it is stored, decoded by hand rather than by Qt, so that a header or row
// layout that Qt happens to tolerate still shows up here.
struct RawBmp {
  std::uint32_t fileSize = 0;
  std::uint32_t dataOffset = 0;
  std::uint32_t infoSize = 0;
  // Width and height are signed in the format: a negative height marks a bitmap stored top row
  // first, which ParseBmp turns away.
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<QRgb> palette;
  std::vector<std::uint8_t> indices;  // top row first

  // An index outside the pixels or the colour table throws instead of reading stray memory. An x
  // beyond the width is not caught, though: it lands in the next row as long as there is one.
  QRgb colorAt(int x, int y) const { return palette.at(indices.at(static_cast<std::size_t>(y) * width + x)); }
};

// The format stores the low byte first, so the loop starts at the highest byte and shifts it up:
// 36 00 00 00 in hex becomes 0x36, which is 54. The cast to an unsigned byte keeps values from
// 0x80 up from being sign-extended over the other bits. The caller must make sure that four bytes
// exist from `at` on.
std::uint32_t Read32(const QByteArray& b, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::uint16_t Read16(const QByteArray& b, int at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

// A resource that cannot be opened gives an empty array, which ParseBmp rejects for its length, so
// a missing picture and a malformed one are reported in the same way.
QByteArray ReadResource(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Decodes an uncompressed 4- or 8-bit bottom-up bitmap; nullopt when the bytes are not one.
std::optional<RawBmp> ParseBmp(const QByteArray& b) {
  // 54 bytes are the 14-byte file header and the 40-byte info header. The fixed fields read below
  // end at byte 49, so this one check covers them all.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  RawBmp bmp;
  bmp.fileSize = Read32(b, 2);
  bmp.dataOffset = Read32(b, 10);
  bmp.infoSize = Read32(b, 14);
  bmp.width = static_cast<std::int32_t>(Read32(b, 18));
  bmp.height = static_cast<std::int32_t>(Read32(b, 22));
  bmp.bitsPerPixel = Read16(b, 28);
  bmp.compression = Read32(b, 30);
  bmp.colorsUsed = Read32(b, 46);
  // The row arithmetic and the unpacking below handle just these two depths. The other header
  // values are stored as found, for the header test to compare.
  if ((bmp.bitsPerPixel != 4 && bmp.bitsPerPixel != 8) || bmp.width <= 0 || bmp.height <= 0) return std::nullopt;
  // The colour table starts behind both headers: with a 40-byte info header at byte 54. Sixteen
  // colours of 4 bytes each then end at byte 118.
  const std::uint32_t tableStart = 14 + bmp.infoSize;
  if (tableStart + bmp.colorsUsed * 4 > static_cast<std::uint32_t>(b.size())) return std::nullopt;
  for (std::uint32_t i = 0; i < bmp.colorsUsed; ++i) {
    const int at = static_cast<int>(tableStart + i * 4);
    // An entry is stored as blue, green, red and a spare byte, whereas qRgb takes red first; hence
    // the offsets 2, 1, 0.
    bmp.palette.push_back(qRgb(static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                               static_cast<std::uint8_t>(b[at])));
  }
  // Rows are padded to a multiple of 4 bytes. At 8 bits a width of 174 gives (1392 + 31) / 32 = 44
  // and so 176 bytes, two of them padding; at 4 bits a width of 320 gives exactly 160.
  const int rowBytes = ((bmp.width * bmp.bitsPerPixel + 31) / 32) * 4;
  // Once all rows are known to lie within the data, the loops below can index the bytes without
  // further checks.
  if (bmp.dataOffset + static_cast<std::uint32_t>(rowBytes) * bmp.height > static_cast<std::uint32_t>(b.size()))
    return std::nullopt;
  bmp.indices.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  for (int y = 0; y < bmp.height; ++y) {
    // The bottom row is stored first, so y = 0 reads the last stored row and the indices come out
    // top row first.
    const int row = static_cast<int>(bmp.dataOffset) + (bmp.height - 1 - y) * rowBytes;
    for (int x = 0; x < bmp.width; ++x) {
      const auto byte = static_cast<std::uint8_t>(b[row + x * bmp.bitsPerPixel / 8]);
      // At 4 bits two pixels share a byte, the left one in the high half. Pixel 5 is in byte 5 * 4
      // / 8 = 2 of its row and, being odd, takes the low half.
      const std::uint8_t index = bmp.bitsPerPixel == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0f);
      bmp.indices[static_cast<std::size_t>(y) * bmp.width + x] = index;
    }
  }
  return bmp;
}

// A failed load marks the test as failed but does not stop it. The caller gets an empty bitmap, on
// which colorAt throws, so a test can assert that the indices or the palette are filled before it
// reads pixels.
RawBmp LoadRaw(const std::string& path) {
  const std::optional<RawBmp> bmp = ParseBmp(ReadResource(path.c_str()));
  if (!bmp) ADD_FAILURE() << path << " is missing or not a 4/8-bit bitmap";
  return bmp.value_or(RawBmp{});
}

// Looks at the colour and not at the index, so several black palette entries would all count. The
// mask removes the alpha byte, which qRgb sets to 255. Without pixels the result would be 0 / 0,
// so the indices must be checked first.
double BlackShare(const RawBmp& bmp) {
  std::size_t black = 0;
  for (std::uint8_t i : bmp.indices)
    if ((bmp.palette.at(i) & 0xffffff) == 0) ++black;
  return static_cast<double>(black) / static_cast<double>(bmp.indices.size());
}

// In the resulting QRect, right() and bottom() are the last pixels inside the box, not the first
// ones beyond it; the panel test's loops depend on that.
QRect PanelRect(const NumeralPanel& panel) {
  const PixelRect r = twipsToPixels(TwipsRect{panel.left, panel.top, panel.width, panel.height});
  return {r.left, r.top, r.width, r.height};
}

// Runs from 0 for black to 765 for white; the thresholds in the logo tests are on this scale.
int Brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

struct PictureCase {
  // Points into a string owned elsewhere, so that string has to outlive the case.
  const char* path;
  int width;
  int height;
  int bitsPerPixel;
  std::uint32_t colorsUsed;
};

// Where the program finds its own picture.
std::string ResourcePath(Picture picture) { return std::string(":/") + pictureAsset(picture)->file; }

const std::string kLipsPicture = ResourcePath(Picture::Lips);
const std::string kNumeralPanelsPicture = ResourcePath(Picture::NumeralPanels);
std::string logoFramePath(int n) { return ResourcePath(logoFrame(n)); }

std::vector<PictureCase> AllPictures() {
  // The strings are static because the cases returned keep bare pointers into them. Entry 0 is the
  // lips, entry 1 the numeral panels, and logo frame n sits at entry 2 + n.
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> all{kLipsPicture, kNumeralPanelsPicture};
    for (int n = 0; n < kLogoFrames; ++n) all.push_back(logoFramePath(n));
    return all;
  }();
  std::vector<PictureCase> cases{{paths[0].c_str(), 320, 200, 4, 16}, {paths[1].c_str(), 174, 165, 8, 256}};
  for (int n = 0; n < kLogoFrames; ++n)
    cases.push_back({paths[2 + static_cast<std::size_t>(n)].c_str(), 352, 175, 8, n == 0 ? 206u : 256u});
  return cases;
}

TEST(EmbeddedPictures, LiveAtTheirResourcePathsWithTheSizesTheDisplaysDrawThem) {
  EXPECT_EQ(kLipsPicture, ":/lips.bmp");
  EXPECT_EQ(kNumeralPanelsPicture, ":/numerals.bmp");
  for (int n = 0; n < kLogoFrames; ++n) EXPECT_EQ(logoFramePath(n), ":/logo" + std::to_string(n) + ".bmp");
  for (const PictureCase& c : AllPictures()) EXPECT_TRUE(QFile::exists(QString::fromLatin1(c.path))) << c.path;
  for (const PictureAsset& asset : kPictureAssets) {
    const QImage picture(QString::fromStdString(ResourcePath(asset.picture)));
    // A picture that Qt cannot load has the size 0 x 0, so it fails here as well.
    EXPECT_EQ(picture.size(), QSize(asset.size.width, asset.size.height)) << asset.file;
  }
}

TEST(EmbeddedPictures, HeadersAreUncompressedBottomUpIndexedBitmaps) {
  for (const PictureCase& c : AllPictures()) {
    SCOPED_TRACE(c.path);
    const QByteArray bytes = ReadResource(c.path);
    const std::optional<RawBmp> bmp = ParseBmp(bytes);
    ASSERT_TRUE(bmp.has_value());
    // The length noted in the header must match the real one, which exposes a file that was cut
    // off or has bytes appended.
    EXPECT_EQ(bmp->fileSize, static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(bmp->infoSize, 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(bmp->width, c.width);
    EXPECT_EQ(bmp->height, c.height);  // positive: bottom-up
    EXPECT_EQ(bmp->bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(bmp->compression, 0u);  // BI_RGB
    EXPECT_EQ(bmp->colorsUsed, c.colorsUsed);
    // For the lips this is 14 + 40 + 16 * 4 = 118, for the first logo frame with its 206 colours
    // 878.
    EXPECT_EQ(bmp->dataOffset, 14 + 40 + c.colorsUsed * 4) << "pixels must follow the colour table directly";
    // Only the first logo frame can break this rule: its 8-bit pixels could name entries 206 to
    // 255, while the other tables have an entry for each value a pixel can hold.
    for (std::uint8_t i : bmp->indices) ASSERT_LT(i, bmp->palette.size()) << "pixel outside the colour table";
  }
}

// What the program sees through Qt must be what the file holds, pixel for pixel.
TEST(EmbeddedPictures, QtDecodesTheSamePixels) {
  for (const PictureCase& c : AllPictures()) {
    SCOPED_TRACE(c.path);
    const RawBmp raw = LoadRaw(c.path);
    const QImage image(QString::fromLatin1(c.path));
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    // Differences are counted and checked once, so a shifted row gives one message per picture
    // rather than thousands. The masks leave the alpha byte out of the comparison.
    int mismatches = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if ((image.pixel(x, y) & 0xffffff) != (raw.colorAt(x, y) & 0xffffff)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(EmbeddedPictures, LipsFillTheClockRectangleExactlyOnBlack) {
  const RawBmp lips = LoadRaw(kLipsPicture);
  ASSERT_EQ(lips.palette.size(), 16u);
  EXPECT_EQ(lips.palette[0] & 0xffffff, 0u) << "index 0 must be black";
  // The bounds start inside out, so the first drawn pixel sets all four. In an entirely black
  // picture they would stay at 320, -1, 200 and -1 and fail the checks below.
  int left = lips.width, right = -1, top = lips.height, bottom = -1;
  for (int y = 0; y < lips.height; ++y)
    for (int x = 0; x < lips.width; ++x)
      if (lips.indices[static_cast<std::size_t>(y) * lips.width + x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, kLipsLeft);
  EXPECT_EQ(right, kLipsRight);
  EXPECT_EQ(top, kLipsTop);
  EXPECT_EQ(bottom, kLipsBottom);
}

TEST(EmbeddedPictures, LipsAreShadedInRedsWithPinkTeeth) {
  const RawBmp lips = LoadRaw(kLipsPicture);
  std::set<QRgb> used;
  // Collects the colours that pixels really use, so an unused palette entry cannot influence the
  // range of reds.
  for (std::uint8_t i : lips.indices) used.insert(lips.palette.at(i) & 0xffffff);
  // Both starting values lie outside the channel's range of 0 to 255; if there were no pure red at
  // all, they would remain and fail.
  int darkest = 256, brightest = -1;
  for (QRgb c : used)
    if (qRed(c) > 0 && qGreen(c) == 0 && qBlue(c) == 0) {
      darkest = std::min(darkest, qRed(c));
      brightest = std::max(brightest, qRed(c));
    }
  EXPECT_EQ(darkest, 17);
  EXPECT_EQ(brightest, 221);

  // Between the lips, at the centre, the upper teeth show in light pink.
  int teeth = 0;
  // The window is 31 pixels wide and 25 high, 775 in all, so somewhat under a fifth of it has to
  // be tooth-coloured.
  for (int y = 86; y <= 110; ++y)
    for (int x = 145; x <= 175; ++x) {
      const QRgb c = lips.colorAt(x, y);
      if (qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) > 150) ++teeth;
    }
  EXPECT_GT(teeth, 150);
  // Above and below the teeth the lips are red.
  for (int y : {60, 140}) {
    // Column 160 is the middle of the 320 pixels.
    const QRgb c = lips.colorAt(160, y);
    EXPECT_GT(qRed(c), 100) << "row " << y;
    EXPECT_EQ(qGreen(c), 0) << "row " << y;
  }
}

// Index n of the numeral panels' palette is the grey (n, n, n).
TEST(EmbeddedPictures, NumeralPanelsPaletteIsTheGreys) {
  const RawBmp panels = LoadRaw(kNumeralPanelsPicture);
  ASSERT_EQ(panels.palette.size(), 256u);
  for (int n = 0; n < 256; ++n) EXPECT_EQ(panels.palette[n] & 0xffffff, qRgb(n, n, n) & 0xffffff) << "entry " << n;
}

bool InAnyPanel(int x, int y) {
  for (const NumeralPanel& panel : kNumeralPanels)
    if (PanelRect(panel).contains(x, y)) return true;
  return false;
}

// Each panel is a light grey box with a raised one-pixel bevel and its caption in black in the
// middle; nothing is drawn outside the boxes.
TEST(EmbeddedPictures, NumeralPanelsHoldTheirCaptionsInTheirBoxes) {
  const RawBmp panels = LoadRaw(kNumeralPanelsPicture);
  ASSERT_FALSE(panels.indices.empty());
  // Red alone is enough, because the palette test above establishes that the three channels are
  // equal.
  auto grey = [&](int x, int y) { return qRed(panels.colorAt(x, y)); };
  for (int y = 0; y < panels.height; ++y)
    for (int x = 0; x < panels.width; ++x) {
      if (!InAnyPanel(x, y)) {
        ASSERT_EQ(grey(x, y), 0) << "outside the panels at " << x << "," << y;
      }
    }

  for (const NumeralPanel& panel : kNumeralPanels) {
    SCOPED_TRACE(std::string("panel ") + panel.caption);
    const QRect box = PanelRect(panel);
    EXPECT_EQ(grey(box.left(), box.top()), 255) << "bevel lit at the top left";
    EXPECT_EQ(grey(box.right(), box.bottom()), 128) << "bevel shaded at the bottom right";
    EXPECT_EQ(grey(box.left() + 1, box.top() + 1), 192) << "the ground inside the bevel";
    // With no ink the two bounds stay swapped and the centring check would still pass, as their
    // sum is unchanged. The count and the width catch that case.
    int inkLeft = box.right(), inkRight = box.left(), ink = 0;
    // The loops leave out the outermost pixel on each side, so the bevel is not examined.
    for (int y = box.top() + 1; y < box.bottom(); ++y)
      for (int x = box.left() + 1; x < box.right(); ++x)
        if (grey(x, y) < 96) {
          ++ink;
          inkLeft = std::min(inkLeft, x);
          inkRight = std::max(inkRight, x);
        }
    const bool twoDigits = std::string(panel.caption).size() == 2;
    EXPECT_GE(ink, twoDigits ? 30 : 12) << "the caption's strokes";
    EXPECT_GE(inkRight - inkLeft + 1, twoDigits ? 9 : 4) << "the caption's width";
    // Each sum is twice a centre, which avoids halves; a difference of 3 thus allows the caption
    // to sit at most one and a half pixels off.
    EXPECT_LE(std::abs((inkLeft + inkRight + 1) - (box.left() + box.right() + 1)), 3) << "centred across the box";
  }
}

struct FrameCase {
  int frame;
  double blackShare;
  // Bounds on how many pixels of the lower left quarter the lens rings make brighter than in
  // frame 0.
  int minRingLit;
  int maxRingLit;
};

// The flare's glow lightens the picture as it grows, and from frame 2 on its rings spread
// over the lower left.
constexpr FrameCase kFrames[] = {
    {0, 0.59, 0, 0}, {1, 0.48, 0, 500}, {2, 0.32, 1500, 20000}, {3, 0.32, 3000, 20000}, {4, 0.32, 3000, 20000}};
// Frame 0 may lie between 0.565 and 0.615, frame 1 between 0.455 and 0.505 and the later ones
// between 0.295 and 0.345. These ranges do not overlap, so swapping one of the first two frames
// with a later one is noticed.
constexpr double kBlackShareTolerance = 0.025;
// A pixel has to gain more than 30 of the 765 steps of brightness to count as lit; smaller
// differences in shade are ignored.
constexpr int kRingLightStep = 30;

TEST(EmbeddedPictures, LogoFramesLightenAsTheFlareGrows) {
  const RawBmp first = LoadRaw(logoFramePath(0));
  ASSERT_FALSE(first.indices.empty());
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    const RawBmp frame = LoadRaw(logoFramePath(c.frame));
    ASSERT_FALSE(frame.indices.empty());
    EXPECT_NEAR(BlackShare(frame), c.blackShare, kBlackShareTolerance);
    int lit = 0;
    // The quarter is rows 87 to 174 and columns 0 to 175, which makes 88 * 176 = 15488 pixels.
    // Frame 0 is compared with itself here, so its limits are both 0.
    for (int y = frame.height / 2; y < frame.height; ++y)
      for (int x = 0; x < frame.width / 2; ++x)
        if (Brightness(frame.colorAt(x, y)) > Brightness(first.colorAt(x, y)) + kRingLightStep) ++lit;
    EXPECT_GE(lit, c.minRingLit);
    EXPECT_LE(lit, c.maxRingLit);
  }
}

TEST(EmbeddedPictures, LogoShowsRedWordmarkOverBlueMap) {
  const RawBmp frame = LoadRaw(logoFramePath(0));
  ASSERT_FALSE(frame.indices.empty());
  int red = 0, blue = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const QRgb c = frame.colorAt(x, y);
      const bool wordBand = y >= 60 && y <= 118;
      // Red must clearly outweigh the other two channels together: (200, 30, 30) counts because
      // 200 > 180, but (200, 40, 40) does not because the limit is then 220.
      if (wordBand && qRed(c) > 2 * (qGreen(c) + qBlue(c)) + 60) ++red;
      if (!wordBand && qBlue(c) > qRed(c) + 60) ++blue;
    }
  // The letters fill a good part of their band, the map a good part of the rest.
  EXPECT_GT(red, 5000);
  // The band has 59 * 352 = 20768 pixels and the rest 40832, so the two limits ask for roughly a
  // quarter and a fifth.
  EXPECT_GT(blue, 9000);
}

TEST(EmbeddedPictures, FirstFrameGlintsRedAtTheWordmarksTop) {
  const RawBmp frame = LoadRaw(logoFramePath(0));
  ASSERT_FALSE(frame.indices.empty());
  constexpr int kSearch = 15;
  QPoint brightest;
  // Starting below 0 means that even a black pixel is accepted first, so `brightest` is set in any
  // case. Among equals the first in row order wins.
  int best = -1;
  for (int y = kGlintY - kSearch; y <= kGlintY + kSearch; ++y)
    for (int x = kGlintX - kSearch; x <= kGlintX + kSearch; ++x)
      if (Brightness(frame.colorAt(x, y)) > best) {
        best = Brightness(frame.colorAt(x, y));
        brightest = QPoint(x, y);
      }
  const QRgb c = frame.colorAt(brightest.x(), brightest.y());
  // The search reaches 15 pixels each way but the result may be off by 2 only, so a brighter spot
  // nearby fails the test instead of going unseen.
  EXPECT_LE(std::abs(brightest.x() - kGlintX), 2);
  EXPECT_LE(std::abs(brightest.y() - kGlintY), 2);
  EXPECT_EQ(qRed(c), 255);
  EXPECT_GT(qRed(c), qBlue(c)) << "the glint is red, not white";
  EXPECT_GT(best, 600) << "brighter than the letters' rim";
  // Away from the glint there is nothing white yet.
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Leaves out the square of 21 x 21 pixels around the glint; a pixel counts as outside as
      // soon as one of its two distances exceeds 10.
      if (std::abs(x - kGlintX) > 10 || std::abs(y - kGlintY) > 10) {
        ASSERT_LT(Brightness(frame.colorAt(x, y)), 700) << "at " << x << "," << y;
      }
    }
  }
}

TEST(EmbeddedPictures, LastFrameFlaresWhiteAroundItsCentre) {
  const RawBmp frame = LoadRaw(logoFramePath(kLogoFrames - 1));
  ASSERT_FALSE(frame.indices.empty());
  double sx = 0, sy = 0;
  int count = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const QRgb c = frame.colorAt(x, y);
      // The whole frame is searched, so white pixels far from the flare would pull the average
      // away from its centre.
      if (qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240) {
        sx += x;
        sy += y;
        ++count;
      }
    }
  // Has to stop the test when it fails, as the count is the divisor below.
  ASSERT_GT(count, 100) << "a large white core";
  EXPECT_NEAR(sx / count, kFlareX, 3.0);
  EXPECT_NEAR(sy / count, kFlareY, 3.0);
  // The glow around the core is violet: blue outweighs green.
  const QRgb glow = frame.colorAt(static_cast<int>(kFlareX) + 20, static_cast<int>(kFlareY) - 20);
  // The sample is the pixel at (295, 46), 20 to the right of the centre and 20 above it.
  EXPECT_GT(qBlue(glow), qGreen(glow));
}

}  // namespace
}  // namespace vorl
