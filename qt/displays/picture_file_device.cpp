/*
 * Fills each read from up to four sources in a fixed order: the made-up front, the remembered
 * head, the file, then the fill bytes. A running offset decides how much each one gives, so a read
 * may begin in any of them and cross into the next.
 */
#include "qt/displays/picture_file_device.h"

#include <algorithm>
#include <cstring>

namespace vorl {

PictureFileDevice::PictureFileDevice(platform::File& file, const PictureBytes& bytes, const QByteArray& head,
                                     qint64 tailBytes, char tailFill, qint64 readLimit)
    : file_(file),
      front_(bytes.front),
      head_(head),
      start_(bytes.start),
      length_(static_cast<qint64>(bytes.length)),
      tailBytes_(tailBytes),
      tailFill_(tailFill),
      readLimit_(readLimit) {
  open(QIODevice::ReadOnly);
}

qint64 PictureFileDevice::readData(char* data, qint64 maxSize) {
  qint64 at = pos();
  const qint64 wanted = std::min(maxSize, size() - at);
  if (wanted <= 0) return 0;  // the end
  // Checked before anything is copied, so a request that crosses the limit fails whole: with a
  // limit of 100, 20 bytes wanted at 90 give none.
  if (at + wanted > readLimit_) {
    failedPastLimit_ = true;
    setErrorString(QStringLiteral("the picture needs more of its file than the program reads"));
    return -1;
  }
  qint64 done = 0;
  if (at < front_.size()) {
    done = std::min(wanted, front_.size() - at);
    std::memcpy(data, front_.constData() + at, static_cast<std::size_t>(done));
    at += done;
  }
  // A source already passed gives a negative rest, clamped to 0. With 10 front and 100 head bytes,
  // 30 wanted at 95 take 15 here and leave 15.
  const qint64 fromHead = std::clamp<qint64>(front_.size() + head_.size() - at, 0, wanted - done);
  if (fromHead > 0) {
    std::memcpy(data + done, head_.constData() + (at - front_.size()), static_cast<std::size_t>(fromHead));
    done += fromHead;
    at += fromHead;
  }
  const qint64 fromFile = std::clamp<qint64>(front_.size() + length_ - at, 0, wanted - done);
  if (fromFile > 0) {
    platform::FileError error;
    const std::size_t got = file_.readAt(start_ + static_cast<std::uint64_t>(at - front_.size()), data + done,
                                         static_cast<std::size_t>(fromFile), error);
    if (error) {
      setErrorString(QString::fromStdString(error.reason));
      return -1;
    }
    done += static_cast<qint64>(got);
    // A file that shrank since it was opened ends where it ends now, without a tail.
    if (static_cast<qint64>(got) < fromFile) return done;
  }
  std::memset(data + done, tailFill_, static_cast<std::size_t>(wanted - done));
  return wanted;
}

}  // namespace vorl
