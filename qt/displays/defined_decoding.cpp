#include "qt/displays/defined_decoding.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>
#include <vector>

#include "core/picture_file.h"

namespace vorl {
namespace {

constexpr QRgb kBlack = 0xFF000000;

[[noreturn]] void refuse(const std::string& path, const QString& reason) { refusePicture(path, reason.toStdString()); }

// Readers work on the bytes in memory: the file itself was read once, with its own checks.
void openReader(QBuffer& buffer, QImageReader& reader, const QByteArray& bytes) {
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  reader.setDevice(&buffer);
}

struct Shape {
  QSize size;
  QImage::Format format = QImage::Format_Invalid;
};

// The size and format a decode gives. Most headers tell them; where one does not (a GIF, or a
// bitmap stored top to bottom, whose header Qt reports with a negative height) a plain decode
// finds them out.
Shape shapeOf(const QByteArray& bytes, const std::string& path) {
  QBuffer buffer;
  QImageReader reader;
  openReader(buffer, reader, bytes);
  const Shape told{reader.size(), reader.imageFormat()};
  if (!told.size.isEmpty() && told.format != QImage::Format_Invalid) return told;
  const QImage image = reader.read();
  if (image.isNull()) refuse(path, reader.errorString());
  return {image.size(), image.format()};
}

// A picture of the given shape, every byte set to fill.
QImage prepared(const Shape& shape, uchar fill, const std::string& path) {
  const qint64 bits =
      qint64(shape.size.width()) * shape.size.height() * QImage::toPixelFormat(shape.format).bitsPerPixel();
  if (bits / 8 > qint64(kAllocationLimitMb) * 1024 * 1024) refuse(path, "the picture is too large");
  QImage image(shape.size, shape.format);
  if (image.isNull()) refuse(path, "the picture is too large");
  std::memset(image.bits(), fill, static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

// The bytes that follow the file in one decode. Qt's bitmap reader does not check every read of
// a run-length code: at the end of the data it would take a pixel from an uninitialised
// variable. Past the file's end it reads this tail instead, long enough for any run-length
// stream to end its rows (zeros are end-of-line codes) or reach the end of every line (0xFF
// runs) before the tail runs out. Pixels taken from the tail differ between the two decodes.
QByteArray withTail(const QByteArray& bytes, const Shape& shape, uchar fill) {
  const qsizetype tail = 2 * (qsizetype(shape.size.width()) + shape.size.height()) + 1024;
  return bytes + QByteArray(tail, static_cast<char>(fill));
}

// One decode into a picture prefilled with fill, the file followed by a tail of fill. Qt's
// readers decode into the picture they are given when its size and format fit, and write only
// the pixels the data holds; a reader that made a picture of its own instead would leave the
// rest to the allocator, so that is refused.
QImage decodeOnce(const QByteArray& bytes, const Shape& shape, uchar fill, const std::string& path) {
  QImage image = prepared(shape, fill, path);
  const uchar* const before = image.constBits();
  QBuffer buffer;
  QImageReader reader;
  openReader(buffer, reader, withTail(bytes, shape, fill));
  if (!reader.read(&image)) refuse(path, reader.errorString());
  if (image.constBits() != before || image.size() != shape.size || image.format() != shape.format)
    refuse(path, "the reader did not decode into the prepared picture");
  return image;
}

// Whether the pixel at x in two lines of the same format differs.
bool differs(const QImage& a, const QImage& b, int x, int y) {
  if (a.depth() < 8) return a.pixelIndex(x, y) != b.pixelIndex(x, y);
  const int bytes = a.depth() / 8;
  return std::memcmp(a.constScanLine(y) + x * bytes, b.constScanLine(y) + x * bytes, bytes) != 0;
}

}  // namespace

QImage decodeDefined(const QByteArray& bytes, const std::string& path, QSize keep) {
  // Decoded over all-zero and all-one bytes, with tails of the same: a pixel the file holds
  // comes out the same both times, and one it leaves out keeps the two different fills.
  const Shape shape = shapeOf(bytes, path);
  const QImage zeros = decodeOnce(bytes, shape, 0x00, path);
  const QImage ones = decodeOnce(bytes, shape, 0xFF, path);
  const QRect kept = QRect(QPoint(0, 0), keep).intersected(zeros.rect());
  QImage shown =
      zeros.copy(kept).convertToFormat(zeros.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (shown.isNull()) refuse(path, "the picture is too large");
  for (int y = 0; y < shown.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if (differs(zeros, ones, x, y)) line[x] = kBlack;
  }
  return shown;
}

}  // namespace vorl
