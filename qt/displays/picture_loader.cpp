#include "qt/displays/picture_loader.h"

#include <QImageReader>

#include "core/failure.h"

namespace vorl {
namespace {

// A decoded picture may take at most this many megabytes, so that a huge or hostile file is a
// load failure instead of an exhausted machine.
constexpr int kAllocationLimitMb = 64;

}  // namespace

QImage loadPicture(const std::string& path, QSize visible) {
  if (path.empty()) return {};
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QImageReader reader(QString::fromStdString(path));
  QImage image = reader.read();
  if (image.isNull()) throw Failure("Cannot load picture " + path + ": " + reader.errorString().toStdString());
  if (image.width() > visible.width() || image.height() > visible.height())
    image = image.copy(0, 0, std::min(image.width(), visible.width()), std::min(image.height(), visible.height()));
  return image;
}

}  // namespace vorl
