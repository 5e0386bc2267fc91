/*
 * Walks a PNG from chunk header to chunk header and lists the byte ranges to decode, without
 * checking chunk data or check sums. bytesToDecode wraps a string in a ReadAt, lets
 * pngPiecesToDecode choose the ranges and has joinedPieces copy them together. Ranges that touch
 * are merged as they are added, so a file that loses nothing comes back as one piece.
 */
#include "core/png_chunks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace vorl {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint64_t kChunkFrame = 12;  // length, type and check sum
constexpr std::size_t kBlockBytes = 64 * 1024;

// Small reads at rising offsets, served from one block of the file at a time.
class BlockReader {
 public:
  explicit BlockReader(const ReadAt& read) : read_(read), block_(kBlockBytes, '\0') {}

  // The bytes at the offset, or false where the file ends first.
  bool get(std::uint64_t at, unsigned char* into, std::size_t bytes) {
    if (at < blockStart_ || at + bytes > blockStart_ + blockBytes_) {
      // The new block starts at the requested offset, so a header straddling the old block's end
      // is read again whole.
      blockStart_ = at;
      blockBytes_ = read_(at, block_.data(), block_.size());
    }
    if (at + bytes > blockStart_ + blockBytes_) return false;
    std::memcpy(into, block_.data() + (at - blockStart_), bytes);
    return true;
  }

 private:
  const ReadAt& read_;
  std::string block_;
  std::uint64_t blockStart_ = 0;
  std::size_t blockBytes_ = 0;
};

void add(std::vector<FilePiece>& pieces, std::uint64_t start, std::uint64_t length) {
  if (length == 0) return;
  // A dropped chunk leaves a gap here, which starts a new piece.
  if (!pieces.empty() && pieces.back().start + pieces.back().length == start) {
    pieces.back().length += length;
    return;
  }
  pieces.push_back({start, length});
}

bool isText(const unsigned char* type) {
  return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0;
}

}  // namespace

std::vector<FilePiece> pngPiecesToDecode(std::uint64_t start, std::uint64_t length, const ReadAt& read) {
  const std::uint64_t end = start + length;
  BlockReader reader(read);
  std::array<unsigned char, 8> signature{};
  if (!reader.get(start, signature.data(), signature.size()) || signature != kSignature) return {{start, length}};
  std::vector<FilePiece> pieces;
  add(pieces, start, signature.size());
  std::uint64_t budget = kPngAncillaryBudget;
  std::uint64_t at = start + signature.size();
  unsigned char header[8];
  while (at + sizeof header <= end && reader.get(at, header, sizeof header)) {
    // The length field is big-endian and counts the data alone: 0, 0, 0, 13 gives 12 + 13 = 25. In
    // 64 bits the largest length cannot wrap.
    const std::uint64_t size = kChunkFrame + ((std::uint64_t{header[0]} << 24) | (std::uint64_t{header[1]} << 16) |
                                              (std::uint64_t{header[2]} << 8) | header[3]);
    const unsigned char* type = header + 4;
    // The loop condition keeps at below end, so the subtraction cannot wrap.
    if (size > end - at) break;  // cut short: passed on as it is
    // Bit 5 of the type's first letter (lower case) marks a chunk a decoder may do without.
    const bool ancillary = (type[0] & 0x20) != 0;
    if (!ancillary) {
      add(pieces, at, size);
    } else if (!isText(type) && size <= budget) {
      add(pieces, at, size);
      budget -= size;
    }
    at += size;
    if (std::memcmp(type, "IEND", 4) == 0) return pieces;
  }
  // Reached without an end chunk: passes on a cut-short chunk or a tail too small for a header;
  // add ignores an empty rest.
  add(pieces, at, end - at);
  return pieces;
}

std::string joinedPieces(const std::string& content, const std::vector<FilePiece>& pieces) {
  std::string joined;
  std::uint64_t total = 0;
  for (const FilePiece& piece : pieces) total += piece.length;
  joined.reserve(static_cast<std::size_t>(total));
  for (const FilePiece& piece : pieces)
    joined.append(content, static_cast<std::size_t>(piece.start), static_cast<std::size_t>(piece.length));
  return joined;
}

std::string bytesToDecode(std::string content) {
  const ReadAt read = [&content](std::uint64_t at, char* into, std::size_t bytes) {
    // Keeps the subtraction below from wrapping when the offset is past the end.
    if (at >= content.size()) return std::size_t{0};
    const std::size_t got = std::min(bytes, content.size() - static_cast<std::size_t>(at));
    std::memcpy(into, content.data() + at, got);
    return got;
  };
  const std::vector<FilePiece> pieces = pngPiecesToDecode(0, content.size(), read);
  // One piece of full length means nothing was dropped, so the content is returned without joining
  // a second string.
  if (pieces.size() == 1 && pieces.front().length == content.size()) return content;
  return joinedPieces(content, pieces);
}

}  // namespace vorl
