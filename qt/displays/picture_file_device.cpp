#include "qt/displays/picture_file_device.h"

#include <algorithm>
#include <cstring>

namespace vorl {

PictureFileDevice::PictureFileDevice(platform::File& file, std::uint64_t fileBytes, qint64 tailBytes, char tailFill,
                                     qint64 readLimit)
    : file_(file),
      fileBytes_(static_cast<qint64>(fileBytes)),
      tailBytes_(tailBytes),
      tailFill_(tailFill),
      readLimit_(readLimit) {
  open(QIODevice::ReadOnly);
}

qint64 PictureFileDevice::readData(char* data, qint64 maxSize) {
  const qint64 at = pos();
  const qint64 wanted = std::min(maxSize, size() - at);
  if (wanted <= 0) return 0;  // the end
  if (at + wanted > readLimit_) {
    failedPastLimit_ = true;
    setErrorString(QStringLiteral("the picture needs more of its file than the program reads"));
    return -1;
  }
  const qint64 fromFile = std::clamp<qint64>(fileBytes_ - at, 0, wanted);
  if (fromFile > 0) {
    platform::FileError error;
    const std::size_t got =
        file_.readAt(static_cast<std::uint64_t>(at), data, static_cast<std::size_t>(fromFile), error);
    if (error) {
      setErrorString(QString::fromStdString(error.reason));
      return -1;
    }
    // A file that shrank since it was opened ends where it ends now, without a tail.
    if (static_cast<qint64>(got) < fromFile) return static_cast<qint64>(got);
  }
  std::memset(data + fromFile, tailFill_, static_cast<std::size_t>(wanted - fromFile));
  return wanted;
}

}  // namespace vorl
