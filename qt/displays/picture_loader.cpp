#include "qt/displays/picture_loader.h"

#include <algorithm>

#include "qt/displays/defined_decoding.h"
#include "qt/displays/picture_bytes.h"

namespace vorl {

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  QImage image = decodeDefined(readPictureBytes(path), path);
  if (image.width() > visible.width() || image.height() > visible.height())
    image = image.copy(0, 0, std::min(image.width(), visible.width()), std::min(image.height(), visible.height()));
  return image;
}

}  // namespace vorl
