/*
 * An empty path returns before the disk is touched; otherwise one open file is measured and then
 * decoded, and stays open until the decoder returns.
 */
#include "qt/pictures/picture_decoder.h"

#include "core/picture_file.h"
#include "core/platform/file.h"
#include "qt/pictures/defined_decoding.h"

namespace vorl {

QImage decodePicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  platform::File file;
  openPictureFile(file, path);
  platform::FileError error;
  const std::uint64_t bytes = file.size(error);
  if (error) refusePicture(path, error.reason);
  return decodeDefined(file, bytes, path, visible);
}

}  // namespace vorl
