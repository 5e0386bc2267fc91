#include "core/picture_file.h"

#include "core/failure.h"
#include "core/platform/file.h"
#include "core/utf8_path.h"

namespace vorl {
namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;

}  // namespace

void refusePicture(const std::string& path, const std::string& reason) {
  throw Failure("Cannot load picture " + path + ": " + reason);
}

void openPictureFile(platform::File& file, const std::string& path) {
  if (const platform::FileError error = file.open(pathFromUtf8(path), platform::File::Access::Read))
    refusePicture(path, error.reason);
}

std::string pictureFileTooLarge() {
  return "the file is larger than " + std::to_string(kMaxPictureFileBytes / (1024 * 1024)) + " MB";
}

std::string readPictureFile(const std::string& path) {
  platform::File file;
  openPictureFile(file, path);
  std::string bytes;
  // In chunks, so that a small file costs little and a file that grows while it is read still
  // ends at the limit.
  for (;;) {
    const std::size_t start = bytes.size();
    bytes.resize(start + kChunkBytes);
    platform::FileError error;
    const std::size_t got = file.readAt(start, bytes.data() + start, kChunkBytes, error);
    if (error) refusePicture(path, error.reason);
    bytes.resize(start + got);
    if (bytes.size() > kMaxPictureFileBytes) refusePicture(path, pictureFileTooLarge());
    if (got < kChunkBytes) return bytes;
  }
}

}  // namespace vorl
