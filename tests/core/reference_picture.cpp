/*
 * Checks rendered pictures against bitmap files kept in VORL_REFERENCE_DIR, or writes those files
 * anew when the environment asks for it. MatchesReference turns the name into a path and then goes
 * one of two ways: out through BmpOf and Write, or in through readBmpFile and on to SamePixels. A
 * mismatch also leaves the rendered picture in the temporary folder, in the same bitmap form as
 * the references.
 */
#include "tests/core/reference_picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tests/support/bmp_reader.h"
#include "tests/support/bmp_writer.h"

namespace vorl::testing {
namespace {

std::string ReferencePath(const std::string& name) { return std::string(VORL_REFERENCE_DIR) + "/" + name + ".bmp"; }

// The value has to be exactly 1: an unset variable gives null, which is tested before strcmp reads
// it, and 0 or true count as no.
bool UpdateRequested() {
  const char* value = std::getenv("VORL_UPDATE_REFERENCES");
  return value && std::strcmp(value, "1") == 0;
}

// A bitmap file of the picture, its rows from the bottom as most readers expect: 8 bits a pixel
// with a palette when it has at most 256 colours (the clocks have a few dozen), 24 otherwise.
BmpBytes BmpOf(const PixelImage& image) {
  std::map<std::uint32_t, std::uint32_t> numbers;
  // With 256 colours held a further one still gets in, so a size of 257 is the sign of too many;
  // from then on the map stops growing, however large the picture.
  for (const std::uint32_t pixel : image.pixels)
    if (numbers.size() <= 256) numbers.emplace(pixel, 0);
  const bool paletted = numbers.size() <= 256;
  BmpLayout layout;
  layout.width = image.width;
  layout.height = image.height;
  layout.bitCount = paletted ? 8 : 24;
  if (paletted) {
    // The map runs in order of pixel value, so the palette does not depend on where the colours
    // lie in the picture. The number is taken before the push: the first colour gets 0 and a 256th
    // gets 255, which still fits 8 bits.
    for (auto& [pixel, number] : numbers) {
      number = static_cast<std::uint32_t>(layout.palette.size());
      layout.palette.push_back(pixel);
    }
  }
  layout.data = packRows(image.width, image.height, layout.bitCount, [&](int x, int row) {
    // Row 0 of the file is the picture's last: at a height of 3 it reads y = 2.
    const std::uint32_t pixel = image.at(x, image.height - 1 - row);
    return paletted ? numbers.at(pixel) : pixel;
  });
  return writeBmp(layout);
}

bool Write(const std::string& path, const PixelImage& image) {
  const BmpBytes bytes = BmpOf(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  const Rgb x = rgbOf(a), y = rgbOf(b);
  return std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

std::string Describe(std::uint32_t pixel) {
  const Rgb c = rgbOf(pixel);
  std::ostringstream out;
  out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
  return out.str();
}

}  // namespace

PixelImage ReferencePicture(const std::string& name) { return readBmpFile(ReferencePath(name)); }

::testing::AssertionResult SamePixels(const PixelImage& actual, const PixelImage& expected) {
  if (actual.width != expected.width || actual.height != expected.height)
    return ::testing::AssertionFailure() << "size " << actual.width << " x " << actual.height << ", expected "
                                         << expected.width << " x " << expected.height;
  long differing = 0;
  int worst = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] == expected.pixels[i]) continue;
    if (differing++ == 0) first = i;
    worst = std::max(worst, ChannelDifference(actual.pixels[i], expected.pixels[i]));
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  // Pixels lie row by row: at a width of 10 the index 25 is (5, 2).
  const int x = static_cast<int>(first % static_cast<std::size_t>(actual.width));
  const int y = static_cast<int>(first / static_cast<std::size_t>(actual.width));
  return ::testing::AssertionFailure() << differing << (differing == 1 ? " pixel differs" : " pixels differ")
                                       << ", the worst by " << worst << "; the first, (" << x << ", " << y << "), is "
                                       << Describe(actual.pixels[first]) << ", expected "
                                       << Describe(expected.pixels[first]);
}

::testing::AssertionResult MatchesReference(const PixelImage& image, const std::string& name) {
  const std::string path = ReferencePath(name);
  // Asked before the file is read, so a reference that does not exist yet can be written.
  if (UpdateRequested()) {
    if (!Write(path, image)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  PixelImage reference;
  try {
    reference = readBmpFile(path);
  } catch (const std::runtime_error& error) {
    return ::testing::AssertionFailure() << error.what() << "; run with VORL_UPDATE_REFERENCES=1 to write it";
  }
  const ::testing::AssertionResult same = SamePixels(image, reference);
  if (same) return same;
  const std::filesystem::path actual = std::filesystem::temp_directory_path() / (name + "-actual.bmp");
  Write(actual.string(), image);
  return ::testing::AssertionFailure() << name << ": " << same.message() << "; rendered picture in " << actual.string();
}

}  // namespace vorl::testing
