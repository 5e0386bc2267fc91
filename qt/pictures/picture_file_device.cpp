/*
 * Presents three sources as one read-only stream: the front bytes, the chosen pieces of the file,
 * then a tail of one repeated byte. A read is split over them in that order, and file bytes
 * already held in the head are copied from memory. A failed read and one past the limit both
 * return -1, but only the latter sets the flag that tells them apart.
 */
#include "qt/pictures/picture_file_device.h"

#include <algorithm>
#include <cstring>

namespace vorl {

PictureFileDevice::PictureFileDevice(platform::File& file, const QByteArray& front, std::vector<FilePiece> pieces,
                                     std::uint64_t headStart, const QByteArray& head, qint64 tailBytes, char tailFill,
                                     qint64 readLimit)
    : file_(file),
      front_(front),
      pieces_(std::move(pieces)),
      headStart_(headStart),
      head_(head),
      tailBytes_(tailBytes),
      tailFill_(tailFill),
      readLimit_(readLimit) {
  for (const FilePiece& piece : pieces_) length_ += static_cast<qint64>(piece.length);
  open(QIODevice::ReadOnly);
}

// Here at counts from the first piece, without the front. With pieces of 100 and 50 bytes, 30
// bytes at 90 take 10 from the first and 20 from the second. On false, done is -1 for a failed
// read, or the bytes gathered before the file ended early.
bool PictureFileDevice::readPieces(qint64 at, char* data, qint64 bytes, qint64& done) {
  done = 0;
  qint64 pieceAt = 0;  // where the piece begins among the pieces
  for (const FilePiece& piece : pieces_) {
    const auto pieceBytes = static_cast<qint64>(piece.length);
    if (done == bytes) break;
    if (at + done >= pieceAt + pieceBytes) {
      pieceAt += pieceBytes;
      continue;
    }
    std::uint64_t from = piece.start + static_cast<std::uint64_t>(at + done - pieceAt);
    qint64 wanted = std::min(bytes - done, pieceAt + pieceBytes - (at + done));
    // What the head holds comes from memory.
    const auto headEnd = headStart_ + static_cast<std::uint64_t>(head_.size());
    if (from >= headStart_ && from < headEnd) {
      const qint64 fromHead = std::min<qint64>(wanted, static_cast<qint64>(headEnd - from));
      std::memcpy(data + done, head_.constData() + (from - headStart_), static_cast<std::size_t>(fromHead));
      done += fromHead;
      from += static_cast<std::uint64_t>(fromHead);
      wanted -= fromHead;
    }
    if (wanted > 0) {
      platform::FileError error;
      const std::size_t got = file_.readAt(from, data + done, static_cast<std::size_t>(wanted), error);
      if (error) {
        setErrorString(QString::fromStdString(error.reason));
        done = -1;
        return false;
      }
      done += static_cast<qint64>(got);
      // A file that shrank since it was opened ends where it ends now.
      if (static_cast<qint64>(got) < wanted) return false;
    }
    pieceAt += pieceBytes;
  }
  return true;
}

qint64 PictureFileDevice::readData(char* data, qint64 maxSize) {
  qint64 at = pos();
  const qint64 wanted = std::min(maxSize, size() - at);
  if (wanted <= 0) return 0;  // the end
  // The limit is on the position in the stream, front and tail included, and a read that crosses
  // it fails whole instead of being shortened.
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
  // Once at lies in the tail the difference is negative and clamps to zero. With a front of 54 and
  // pieces of 1000, 100 bytes at 1040 take 14 from the pieces and 86 from the fill.
  const qint64 fromPieces = std::clamp<qint64>(front_.size() + length_ - at, 0, wanted - done);
  if (fromPieces > 0) {
    qint64 got = 0;
    const bool whole = readPieces(at - front_.size(), data + done, fromPieces, got);
    if (got < 0) return -1;  // the read failed
    done += got;
    // A file that shrank since it was opened ends where it ends now, without a tail.
    if (!whole) return done;
  }
  std::memset(data + done, tailFill_, static_cast<std::size_t>(wanted - done));
  return wanted;
}

}  // namespace vorl
