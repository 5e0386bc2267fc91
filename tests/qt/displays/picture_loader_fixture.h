// What the picture loader tests share: the box, a palette, bitmap layout helpers and a fixture
// that loads a file twice with memory filled differently before each load.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/failure.h"
#include "qt/displays/picture_loader.h"
#include "tests/core/temp_folder.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/dirty_memory.h"

namespace vorl::testing {

inline const QSize kBox(378, 215);
inline const std::vector<std::uint32_t> kPalette = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF};

inline void Paletted(BmpLayout& layout) { layout.palette = kPalette; }
inline void Rle8(BmpLayout& layout) {
  layout.palette = kPalette;
  layout.compression = kBmpRle8;
}
inline void Rle4(BmpLayout& layout) {
  layout.palette = kPalette;
  layout.compression = kBmpRle4;
}

inline std::uint32_t PaletteIndex(int x, int row) { return static_cast<std::uint32_t>((x + row) % 4); }

class PictureLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { keepLargeBlocksOnTheHeap(); }

  std::string Write(const BmpBytes& bytes) {
    const std::filesystem::path path = folder.path() / "picture.bmp";
    WriteBytes(path, Bytes(bytes.begin(), bytes.end()));
    return path.string();
  }

  // Loads twice, the memory filled differently before each; empty when refused both times.
  std::optional<QImage> LoadTwice(const std::string& path) {
    std::optional<QImage> first;
    std::optional<QImage> second;
    dirtyMemory(0x55);
    try {
      first = loadPicture(path, kBox);
    } catch (const Failure&) {
    }
    dirtyMemory(0xAA);
    try {
      second = loadPicture(path, kBox);
    } catch (const Failure&) {
    }
    EXPECT_EQ(first.has_value(), second.has_value()) << "refused only once";
    if (first && second) {
      EXPECT_TRUE(*first == *second) << "the two loads show different pixels";
    }
    return first;
  }

  TempFolder folder;
};

}  // namespace vorl::testing
