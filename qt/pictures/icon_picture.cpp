/*
 * Finds the first picture of an icon file from the directory's first entry, then tells its kind
 * from the bytes it starts with. A PNG comes back as a bare range of the file. A bitmap comes back
 * with a rebuilt file header and information header to be read first, and a range that begins just
 * after its stored header. Headers that are cut short or do not fit give nothing, which the caller
 * turns into a refusal.
 */
#include "qt/pictures/icon_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorl {
namespace {

constexpr std::size_t kDirectoryBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t le16(const unsigned char* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; }
std::uint32_t le32(const unsigned char* p) { return le16(p) | le16(p + 2) << 16; }

void put32(QByteArray& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool readExactly(platform::File& file, std::uint64_t at, unsigned char* data, std::size_t size) {
  platform::FileError error;
  return file.readAt(at, data, size, error) == size && !error;
}

}  // namespace

std::optional<PictureBytes> firstIconPicture(platform::File& file, std::uint64_t fileBytes) {
  std::array<unsigned char, kDirectoryBytes + kEntryBytes> directory{};
  if (!readExactly(file, 0, directory.data(), directory.size())) return std::nullopt;
  const unsigned char* entry = directory.data() + kDirectoryBytes;
  const std::uint64_t offset = le32(entry + 12);
  if (le16(directory.data() + 4) == 0 || offset >= fileBytes) return std::nullopt;
  // An entry may claim more than the file holds, so its length is cut at the file's end: offset 22
  // and a claim of 5000 in a 1000-byte file give 978.
  const std::uint64_t length = std::min<std::uint64_t>(le32(entry + 8), fileBytes - offset);

  std::array<unsigned char, kInfoHeaderBytes> header{};
  const std::size_t had = std::min<std::uint64_t>(header.size(), length);
  if (had < kPngSignature.size() || !readExactly(file, offset, header.data(), had)) return std::nullopt;
  if (std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin())) return PictureBytes{{}, offset, length};

  // A bitmap: the information header, its palette, the colour rows, then the mask's rows.
  if (had < kInfoHeaderBytes || le32(header.data()) != kInfoHeaderBytes) return std::nullopt;
  const auto height = static_cast<std::int32_t>(le32(header.data() + 8));
  const std::uint32_t bitCount = le16(header.data() + 14);
  const std::uint32_t colorsUsed = le32(header.data() + 32);
  if (height <= 0 || height % 2 != 0) return std::nullopt;
  // Four bytes an entry; a count of zero means the full table up to 8 bits a pixel (8 bits: 256
  // entries, 1024 bytes) and none above.
  const std::uint32_t paletteBytes = 4 * (colorsUsed != 0 ? colorsUsed : bitCount <= 8 ? 1u << bitCount : 0u);

  QByteArray front;
  front.append("BM", 2);
  put32(front, static_cast<std::uint32_t>(std::min<std::uint64_t>(kFileHeaderBytes + length, UINT32_MAX)));
  put32(front, 0);
  // Where the pixels start: 14 + 40 + 1024 = 1078 for a full 8-bit palette.
  put32(front, kFileHeaderBytes + kInfoHeaderBytes + paletteBytes);
  QByteArray info(reinterpret_cast<const char*>(header.data()), kInfoHeaderBytes);
  const std::uint32_t colourRows = static_cast<std::uint32_t>(height / 2);
  for (int i = 0; i < 4; ++i) info[8 + i] = static_cast<char>((colourRows >> (8 * i)) & 0xFF);
  std::memset(info.data() + 20, 0, 4);  // the image size, which counted the mask: computed again
  front.append(info);
  // The length is at least 40 here, so the subtraction cannot wrap.
  return PictureBytes{front, offset + kInfoHeaderBytes, length - kInfoHeaderBytes};
}

}  // namespace vorl
