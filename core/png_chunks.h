// Which bytes of a PNG file a decoder is given: the chunks that make the picture, not the text and other extras a file may carry in any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorl {

// A stretch of a file.
struct FilePiece {
  std::uint64_t start = 0;
  std::uint64_t length = 0;
  friend bool operator==(const FilePiece&, const FilePiece&) = default;
};

// At most this many bytes of ancillary chunks (colour profile, transparency, gamma and the like)
// are passed on to the decoder, which reads each into memory: a normal file carries a few
// kilobytes of them, and nothing of the picture depends on more.
inline constexpr std::uint64_t kPngAncillaryBudget = 256 * 1024;

// Reads up to bytes at the offset into the buffer and returns how many it read (fewer only at the
// end of the file); a read that fails throws.
using ReadAt = std::function<std::size_t(std::uint64_t at, char* into, std::size_t bytes)>;

// The pieces of the stretch [start, start + length) of a file to decode, in order. For a PNG
// file: the signature, every critical chunk (header, palette, image data, end) and the ancillary
// chunks that fit in kPngAncillaryBudget, in the file's order; text chunks (tEXt, zTXt, iTXt)
// never, since nothing of the saver reads them. A chunk that runs past the stretch's end is
// passed on as it is, for the decoder to find it cut short, and nothing after the end chunk is.
// Anything that is no PNG file: the whole stretch. Each chunk header is read once, through a
// buffer of its own, so a file of many small chunks costs one pass over it.
std::vector<FilePiece> pngPiecesToDecode(std::uint64_t start, std::uint64_t length, const ReadAt& read);

// The bytes of the pieces, in order, from the content of a whole file.
std::string joinedPieces(const std::string& content, const std::vector<FilePiece>& pieces);

// What of a whole file held in memory a decoder is given: for a PNG file its pieces joined,
// anything else as it is.
std::string bytesToDecode(std::string content);

}  // namespace vorl
