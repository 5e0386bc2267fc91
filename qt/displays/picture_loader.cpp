#include "qt/displays/picture_loader.h"

#include <QByteArray>

#include "core/failure.h"
#include "core/platform/file.h"
#include "qt/displays/defined_decoding.h"

namespace vorl {
namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
  throw Failure("Cannot load picture " + path + ": " + reason);
}

// A picture file may hold at most this many bytes; a larger one is no picture the box could use.
constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// The whole content of the regular file at path.
QByteArray readPictureBytes(const std::string& path) {
  // The file is opened here, and not by the image reader, because the platform's open refuses
  // anything but a regular file without blocking: a named pipe would hold the reader forever.
  platform::File file;
  if (const platform::FileError error = file.open(path, platform::File::Access::Read)) refuse(path, error.reason);
  QByteArray bytes;
  // In chunks, so that a small file costs little and a file that grows while it is read still
  // ends at the limit.
  for (;;) {
    const qsizetype start = bytes.size();
    bytes.resize(start + static_cast<qsizetype>(kChunkBytes));
    platform::FileError error;
    const std::size_t got = file.readAt(static_cast<std::uint64_t>(start), bytes.data() + start, kChunkBytes, error);
    if (error) refuse(path, error.reason);
    bytes.resize(start + static_cast<qsizetype>(got));
    if (bytes.size() > kMaxPictureFileBytes) refuse(path, "the file is larger than 64 MB");
    if (got < kChunkBytes) return bytes;
  }
}

}  // namespace

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  return decodeDefined(readPictureBytes(path), path, visible);
}

}  // namespace vorl
