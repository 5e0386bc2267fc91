// What the picture loader tests share: the box, a palette, bitmap layout helpers, JPEG files made
// by the toolkit, and a fixture that loads a file twice with memory filled differently before
// each load.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <optional>
#include <string>
#include <vector>

#include "core/failure.h"
#include "qt/pictures/picture_decoder.h"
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

// The bytes of a JPEG file the toolkit writes for picture.
inline BmpBytes Jpeg(const QImage& picture, bool progressive = false, int quality = 90) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
  return BmpBytes(bytes.begin(), bytes.end());
}

// A picture of noise, which a JPEG keeps in every detail that a decode must give back alike.
inline QImage Noise(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      picture.setPixel(x, y, 0xFF000000 | (seed >> 8));
    }
  return picture.convertToFormat(format);
}

class PictureLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { keepLargeBlocksOnTheHeap(); }

  // The name says nothing of the kind of picture: the readers go by the bytes.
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
      first = decodePicture(path, kBox);
    } catch (const Failure&) {
    }
    dirtyMemory(0xAA);
    try {
      second = decodePicture(path, kBox);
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
