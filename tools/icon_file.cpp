#include "tools/icon_file.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdint>
#include <stdexcept>

#include "tools/bmp_writer.h"

namespace vorl::tools {
namespace {

constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kIconType = 1;  // 2 would be a cursor
constexpr int kBitsPerPixel = 32;
// The largest side an icon file can name; its directory writes it as 0.
constexpr int kLargestSide = 256;

// One bitmap entry: the header, whose height counts the colour rows and the mask rows together,
// then the colour rows and the mask rows, both bottom-up. A mask bit is set where the picture is
// fully transparent, and such a pixel's colour is black, so that drawing with the mask alone
// (AND the mask, then XOR the colour) leaves the background there untouched.
QByteArray EncodeBitmapEntry(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const int side = argb.width();
  const int maskRowBytes = ((side + 31) / 32) * 4;
  const auto colourBytes = static_cast<std::uint32_t>(side * side * 4);
  const auto maskBytes = static_cast<std::uint32_t>(maskRowBytes * side);

  QByteArray out;
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(side));
  Put32(out, static_cast<std::uint32_t>(2 * side));
  Put16(out, 1);  // planes
  Put16(out, kBitsPerPixel);
  Put32(out, 0);  // BI_RGB
  Put32(out, colourBytes + maskBytes);
  for (int unused = 0; unused < 4; ++unused) Put32(out, 0);  // resolution and colour table: none

  for (int y = side - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < side; ++x) {
      const QRgb c = qAlpha(row[x]) == 0 ? 0 : row[x];
      out.append(static_cast<char>(qBlue(c)));
      out.append(static_cast<char>(qGreen(c)));
      out.append(static_cast<char>(qRed(c)));
      out.append(static_cast<char>(qAlpha(c)));
    }
  }
  for (int y = side - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    QByteArray mask(maskRowBytes, '\0');
    for (int x = 0; x < side; ++x)
      if (qAlpha(row[x]) == 0)
        mask[x / 8] = static_cast<char>(static_cast<std::uint8_t>(mask[x / 8]) | (0x80 >> (x % 8)));
    out.append(mask);
  }
  return out;
}

}  // namespace

QByteArray EncodePng(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) throw std::runtime_error("cannot encode a PNG: " + writer.errorString().toStdString());
  return bytes;
}

QByteArray EncodeIconFile(const std::vector<QImage>& pictures) {
  if (pictures.empty()) throw std::invalid_argument("an icon file needs at least one picture");
  std::vector<QByteArray> entries;
  for (const QImage& picture : pictures) {
    if (picture.isNull() || picture.width() != picture.height() || picture.width() > kLargestSide)
      throw std::invalid_argument("icon pictures are square and at most 256 pixels");
    entries.push_back(picture.width() == kLargestSide ? EncodePng(picture) : EncodeBitmapEntry(picture));
  }

  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, kIconType);
  Put16(out, static_cast<int>(pictures.size()));
  auto offset = static_cast<std::uint32_t>(kDirectoryHeaderSize + kDirectoryEntrySize * pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int side = pictures[i].width();
    const char sideByte = static_cast<char>(side == kLargestSide ? 0 : side);
    out.append(sideByte);  // width
    out.append(sideByte);  // height
    out.append('\0');      // colours in a palette: none
    out.append('\0');      // reserved
    Put16(out, 1);         // planes
    Put16(out, kBitsPerPixel);
    Put32(out, static_cast<std::uint32_t>(entries[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const QByteArray& entry : entries) out.append(entry);
  return out;
}

}  // namespace vorl::tools
