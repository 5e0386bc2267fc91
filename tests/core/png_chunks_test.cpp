// What of a PNG file reaches the decoder: the picture's chunks, not its text nor extras beyond a
// small budget, whatever sizes the file claims.
#include "core/png_chunks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vorl {
namespace {

const std::string kSignature("\x89PNG\r\n\x1A\n", 8);

// A chunk with a zero check sum (the decoder checks it; the choice of pieces does not).
std::string Chunk(const std::string& type, std::size_t dataBytes) {
  std::string chunk;
  for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((dataBytes >> shift) & 0xFF);
  return chunk + type + std::string(dataBytes, 'x') + std::string(4, '\0');
}

struct File {
  std::string bytes;
  int reads = 0;
  ReadAt reader() {
    return [this](std::uint64_t at, char* into, std::size_t n) {
      ++reads;
      if (at >= bytes.size()) return std::size_t{0};
      const std::size_t got = std::min(n, bytes.size() - static_cast<std::size_t>(at));
      std::memcpy(into, bytes.data() + at, got);
      return got;
    };
  }
  std::string decoded(const std::vector<FilePiece>& pieces) const { return joinedPieces(bytes, pieces); }
};

TEST(PngPieces, TextChunksOfAnySizeAreLeftOutAndThePictureKept) {
  const std::string ihdr = Chunk("IHDR", 13), idat = Chunk("IDAT", 100), iend = Chunk("IEND", 0);
  File file{kSignature + ihdr + Chunk("tEXt", 60 * 1024 * 1024) + Chunk("zTXt", 30) + idat + Chunk("iTXt", 5) +
            iend};
  const std::vector<FilePiece> pieces = pngPiecesToDecode(0, file.bytes.size(), file.reader());
  EXPECT_EQ(file.decoded(pieces), kSignature + ihdr + idat + iend);
  EXPECT_EQ(pieces.size(), 3u) << "neighbours join";
  EXPECT_LE(file.reads, 4) << "the large chunk is skipped, not read";
}

TEST(PngPieces, AncillaryChunksAreKeptWithinTheBudgetInTheFilesOrder) {
  const std::string ihdr = Chunk("IHDR", 13), gama = Chunk("gAMA", 4), trns = Chunk("tRNS", 6);
  const std::string profile = Chunk("iCCP", 3000), huge = Chunk("iCCP", kPngAncillaryBudget);
  const std::string idat = Chunk("IDAT", 50), iend = Chunk("IEND", 0);
  File file{kSignature + ihdr + gama + huge + profile + trns + idat + iend};
  EXPECT_EQ(file.decoded(pngPiecesToDecode(0, file.bytes.size(), file.reader())),
            kSignature + ihdr + gama + profile + trns + idat + iend);
  // Many small extras: only as many as the budget holds.
  std::string many;
  for (int i = 0; i < 2000; ++i) many += Chunk("sPLT", 500);
  File crowded{kSignature + ihdr + many + idat + iend};
  const std::string decoded = crowded.decoded(pngPiecesToDecode(0, crowded.bytes.size(), crowded.reader()));
  EXPECT_LE(decoded.size(), kSignature.size() + ihdr.size() + kPngAncillaryBudget + idat.size() + iend.size());
  EXPECT_EQ(decoded.substr(decoded.size() - idat.size() - iend.size()), idat + iend);
  EXPECT_LT(crowded.reads, 30) << "one pass through a buffer, not a read for each chunk";
}

TEST(PngPieces, ACutShortChunkAndWhatFollowsTheEndAreAsTheDecoderNeeds) {
  const std::string ihdr = Chunk("IHDR", 13), iend = Chunk("IEND", 0);
  // The image data claims more than the file holds: passed on, for the decoder to find it short.
  File cut{kSignature + ihdr + Chunk("IDAT", 100).substr(0, 40)};
  EXPECT_EQ(cut.decoded(pngPiecesToDecode(0, cut.bytes.size(), cut.reader())), cut.bytes);
  File trailing{kSignature + ihdr + Chunk("IDAT", 10) + iend + std::string(5000, 'j')};
  EXPECT_EQ(trailing.decoded(pngPiecesToDecode(0, trailing.bytes.size(), trailing.reader())),
            kSignature + ihdr + Chunk("IDAT", 10) + iend);
  // A length that no file can hold is a chunk that runs past the end.
  File claims{kSignature + ihdr + "\xFF\xFF\xFF\xFFtEXt" + std::string(20, 'y')};
  EXPECT_EQ(claims.decoded(pngPiecesToDecode(0, claims.bytes.size(), claims.reader())), claims.bytes);
}

TEST(PngPieces, AnythingElseIsTheWholeStretch) {
  File bitmap{"BM" + std::string(500, 'b')};
  EXPECT_EQ(pngPiecesToDecode(0, bitmap.bytes.size(), bitmap.reader()),
            (std::vector<FilePiece>{{0, bitmap.bytes.size()}}));
  File tiny{kSignature.substr(0, 5)};
  EXPECT_EQ(pngPiecesToDecode(0, tiny.bytes.size(), tiny.reader()), (std::vector<FilePiece>{{0, 5}}));
  // A PNG held inside another file (an icon's picture) is read within its stretch.
  const std::string png = kSignature + Chunk("IHDR", 13) + Chunk("tEXt", 9) + Chunk("IEND", 0);
  File icon{std::string(22, 'i') + png + "rest"};
  EXPECT_EQ(icon.decoded(pngPiecesToDecode(22, png.size(), icon.reader())),
            kSignature + Chunk("IHDR", 13) + Chunk("IEND", 0));
}

TEST(PngPieces, AFileInMemoryIsDecodedWithoutItsText) {
  const std::string picture = kSignature + Chunk("IHDR", 13) + Chunk("IDAT", 20) + Chunk("IEND", 0);
  EXPECT_EQ(bytesToDecode(kSignature + Chunk("IHDR", 13) + Chunk("tEXt", 1000) + Chunk("IDAT", 20) + Chunk("IEND", 0)),
            picture);
  EXPECT_EQ(bytesToDecode(picture), picture);
  EXPECT_EQ(bytesToDecode("BM" + std::string(100, 'b')), "BM" + std::string(100, 'b'));
}

}  // namespace
}  // namespace vorl
