#include "qt/displays/picture_loader.h"

#include "core/failure.h"
#include "core/platform/file.h"
#include "qt/displays/defined_decoding.h"

namespace vorl {

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  // The file is opened here, and not by the image reader, because the platform's open refuses
  // anything but a regular file without blocking: a named pipe would hold the reader forever.
  platform::File file;
  if (const platform::FileError error = file.open(path, platform::File::Access::Read))
    throw Failure("Cannot load picture " + path + ": " + error.reason);
  platform::FileError error;
  const std::uint64_t bytes = file.size(error);
  if (error) throw Failure("Cannot load picture " + path + ": " + error.reason);
  return decodeDefined(file, bytes, path, visible);
}

}  // namespace vorl
