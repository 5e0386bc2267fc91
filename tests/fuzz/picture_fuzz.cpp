// Fuzz target: the custom picture loader over a file of arbitrary bytes.
//
// Whatever the file holds, the loader must refuse it with a Failure or give a picture that fits
// the box and whose every pixel the file decides: loaded twice, with the heap and the stack
// filled with other bytes before each load, the two results are the same. (MemorySanitizer
// would say this directly, but needs a toolkit built for it.)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "core/failure.h"
#include "qt/pictures/picture_decoder.h"
#include "tests/support/dirty_memory.h"

namespace {

const QSize kBox(378, 215);
// Enough for every picture the seeds hold, and cheap enough for thousands of runs.
constexpr std::size_t kDirtiedBlock = 1 << 20;

const std::filesystem::path& picturePath() {
  static const std::filesystem::path path = [] {
    vorl::testing::keepLargeBlocksOnTheHeap();
    // The readers warn about every damaged file; thousands of warnings would hide a report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-picture-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern) / "picture.bmp";
  }();
  return path;
}

// Checks that fail abort, so that both libFuzzer and the replay driver report the input.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "picture fuzz: %s\n", what);
  std::abort();
}

std::optional<QImage> Load(std::uint8_t fill) {
  vorl::testing::dirtyMemory(fill, kDirtiedBlock);
  try {
    return vorl::decodePicture(picturePath().string(), kBox);
  } catch (const vorl::Failure&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(picturePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::optional<QImage> first = Load(0x55);
  const std::optional<QImage> second = Load(0xAA);
  Require(first.has_value() == second.has_value(), "refused only once");
  if (!first) return 0;
  Require(!first->isNull() && first->width() <= kBox.width() && first->height() <= kBox.height(),
          "the picture does not fit the box");
  Require(*first == *second, "two loads of the same file show different pixels");
  return 0;
}
