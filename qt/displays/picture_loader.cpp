#include "qt/displays/picture_loader.h"

#include "qt/displays/defined_decoding.h"
#include "qt/displays/picture_bytes.h"

namespace vorl {

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  return decodeDefined(readPictureBytes(path), path, visible);
}

}  // namespace vorl
