#include "qt/displays/picture_loader.h"

#include <QByteArray>

#include "core/picture_file.h"
#include "qt/displays/defined_decoding.h"

namespace vorl {

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  const std::string bytes = readPictureFile(path);
  // The decoder copies what it keeps; the bytes outlive it.
  return decodeDefined(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), path, visible);
}

}  // namespace vorl
