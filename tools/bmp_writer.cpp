/*
 * Turns a palette image into the bytes of a BMP file and stores them. EncodeBmp checks the image
 * first, then works out the row, table and data sizes, since the headers state them ahead of the
 * data. Headers, colour table and pixel rows are then appended in file order through Put16, Put32
 * and single bytes.
 */
#include "tools/bmp_writer.h"

#include <QFile>

#include <stdexcept>

namespace vorl::tools {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// 72 dots per inch, the customary value, in pixels per metre.
constexpr int kPixelsPerMetre = 2835;

}  // namespace

// Only the low 16 bits of `v` are written; higher ones are dropped.
void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
}

void Put32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xff));
}

QByteArray EncodeBmp(const IndexedImage& image, int bitsPerPixel) {
  if (bitsPerPixel != 4 && bitsPerPixel != 8) throw std::invalid_argument("only 4 or 8 bits per pixel");
  const std::size_t maxColours = std::size_t{1} << bitsPerPixel;
  if (image.palette.empty() || image.palette.size() > maxColours)
    throw std::invalid_argument("palette does not fit the bit depth");
  // This also guarantees that an index fits its nibble at 4 bits, where the palette has at most 16
  // entries.
  for (std::uint8_t p : image.pixels)
    if (p >= image.palette.size()) throw std::invalid_argument("pixel index outside the palette");

  // Each row is padded to a multiple of four bytes.
  const int rowBytes = ((image.width * bitsPerPixel + 31) / 32) * 4;
  const auto colours = static_cast<std::uint32_t>(image.palette.size());
  // With 16 colours the pixels start at 14 + 40 + 64 = 118.
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize + colours * 4;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * image.height;

  QByteArray out;
  out.reserve(static_cast<qsizetype>(dataOffset + dataSize));
  out.append("BM");
  Put32(out, dataOffset + dataSize);
  Put32(out, 0);  // two reserved 16-bit fields
  Put32(out, dataOffset);

  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(image.height));  // positive: rows stored bottom-up
  Put16(out, 1);                                         // planes
  Put16(out, bitsPerPixel);
  Put32(out, 0);  // BI_RGB
  Put32(out, dataSize);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  Put32(out, colours);  // biClrUsed
  Put32(out, 0);        // biClrImportant: all of them

  // Table entries are blue, green, red and a zero byte; the palette's alpha is dropped.
  for (QRgb c : image.palette) {
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append('\0');
  }

  // The image keeps its top row first, so the rows are walked backwards to match the positive
  // height.
  for (int y = image.height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t p = image.at(x, y);
      if (bitsPerPixel == 8) {
        row[x] = static_cast<char>(p);
      } else {
        // The left pixel of each pair sits in the high nibble.
        const int shift = (x % 2 == 0) ? 4 : 0;
        // The row starts zeroed, so OR merges both pixels: indices 3 and 10 give 0x3A.
        row[x / 2] = static_cast<char>(static_cast<std::uint8_t>(row[x / 2]) | (p << shift));
      }
    }
    out.append(row);
  }
  return out;
}

void WriteBmp(const QString& path, const IndexedImage& image, int bitsPerPixel) {
  // Encoding comes before opening, because Truncate empties an existing file and a rejected image
  // should not cost it.
  const QByteArray bytes = EncodeBmp(image, bitsPerPixel);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace vorl::tools
