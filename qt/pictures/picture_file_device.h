// A picture file as the image readers see it: made-up bytes in front, a stretch of the file, a tail of one byte, read
// up to a limit.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <cstdint>
#include <vector>

#include "core/platform/file.h"
#include "core/png_chunks.h"

namespace vorl {

// What a reader is given to decode: usually the whole file; for a picture held inside another
// file (an icon's bitmap), a stretch of it with a header made for it in front.
struct PictureBytes {
  QByteArray front;         // made-up bytes before the file's own
  std::uint64_t start = 0;  // where the stretch of the file begins
  std::uint64_t length = 0;
};

// The readers take the file through this device and never open it themselves, because the
// platform's open refuses anything but a regular file without blocking (a named pipe would hold
// a reader forever). Only what a reader asks for is read, so a large photo costs only the part
// that is decoded. The device holds the front, then the pieces of the file, one after the other
// (all of the stretch, or what of a PNG file a decoder is given); the file's bytes from headStart
// on, head, were read before and come from memory. After the pieces come tailBytes bytes of
// tailFill; past them the device ends. A read beyond readLimit bytes fails, and
// failedPastLimit() says so.
class PictureFileDevice final : public QIODevice {
 public:
  PictureFileDevice(platform::File& file, const QByteArray& front, std::vector<FilePiece> pieces,
                    std::uint64_t headStart, const QByteArray& head, qint64 tailBytes, char tailFill,
                    qint64 readLimit);

  bool isSequential() const override { return false; }
  qint64 size() const override { return front_.size() + length_ + tailBytes_; }
  bool failedPastLimit() const { return failedPastLimit_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Copies bytes from the pieces, at a place among them, into data and sets done to how many;
  // false when the file has shrunk, or failed (done is then -1).
  bool readPieces(qint64 at, char* data, qint64 bytes, qint64& done);

  platform::File& file_;
  QByteArray front_;
  std::vector<FilePiece> pieces_;
  std::uint64_t headStart_;
  QByteArray head_;
  qint64 length_ = 0;
  qint64 tailBytes_;
  char tailFill_;
  qint64 readLimit_;
  bool failedPastLimit_ = false;
};

}  // namespace vorl
