// A picture file as the image readers see it: read at offsets, followed by a tail of one byte, read up to a limit.
#pragma once

#include <QIODevice>
#include <cstdint>

#include "core/platform/file.h"

namespace vorl {

// The readers take the file through this device and never open it themselves, because the
// platform's open refuses anything but a regular file without blocking (a named pipe would hold
// a reader forever). Only what a reader asks for is read, so a large photo costs only the part
// that is decoded. After the file's last byte come tailBytes bytes of tailFill; past them the
// device ends. A read beyond readLimit bytes fails, and failedPastLimit() says so.
class PictureFileDevice final : public QIODevice {
 public:
  PictureFileDevice(platform::File& file, std::uint64_t fileBytes, qint64 tailBytes, char tailFill, qint64 readLimit);

  bool isSequential() const override { return false; }
  qint64 size() const override { return fileBytes_ + tailBytes_; }
  bool failedPastLimit() const { return failedPastLimit_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  platform::File& file_;
  qint64 fileBytes_;
  qint64 tailBytes_;
  char tailFill_;
  qint64 readLimit_;
  bool failedPastLimit_ = false;
};

}  // namespace vorl
