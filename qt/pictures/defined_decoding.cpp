#include "qt/pictures/defined_decoding.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>

#include "core/failure.h"
#include "core/picture_file.h"
#include "core/png_chunks.h"
#include "qt/pictures/icon_picture.h"
#include "qt/pictures/jpeg_layout.h"
#include "qt/pictures/picture_file_device.h"

namespace vorl {
namespace {

constexpr QRgb kBlack = 0xFF000000;

[[noreturn]] void refuse(const std::string& path, const QString& reason) { refusePicture(path, reason.toStdString()); }

// The picture file, the bytes of it that every decode reads, the pieces of them a decoder is
// given, and the first of them.
struct Source {
  platform::File& file;
  PictureBytes bytes;
  const std::string& path;
  QByteArray head;
  std::vector<FilePiece> pieces;
};

// The toolkit finds a file's format under one lock for every picture the program loads, and
// reads the file's first bytes while it holds it. A share that stopped answering would keep the
// lock, and the saver's own pictures with it, for as long as that read hangs; so those bytes
// are read here first, outside the toolkit, and the readers find them in memory.
constexpr qint64 kHeadBytes = 64 * 1024;

Source sourceOf(platform::File& file, const PictureBytes& bytes, const std::string& path) {
  QByteArray head(static_cast<qsizetype>(std::min<std::uint64_t>(kHeadBytes, bytes.length)), Qt::Uninitialized);
  platform::FileError error;
  const std::size_t got = file.readAt(bytes.start, head.data(), static_cast<std::size_t>(head.size()), error);
  if (error) refusePicture(path, error.reason);
  head.truncate(static_cast<qsizetype>(got));
  // A PNG file's text and outsized extras are never read: the decoder would hold each in memory
  // whole, and a file may claim as much as its size.
  const ReadAt read = [&](std::uint64_t at, char* into, std::size_t wanted) -> std::size_t {
    const std::uint64_t headEnd = bytes.start + static_cast<std::uint64_t>(head.size());
    if (at >= bytes.start && at + wanted <= headEnd) {
      std::memcpy(into, head.constData() + (at - bytes.start), wanted);
      return wanted;
    }
    platform::FileError failed;
    const std::size_t read = file.readAt(at, into, wanted, failed);
    if (failed) refusePicture(path, failed.reason);
    return read;
  };
  std::vector<FilePiece> pieces =
      bytes.front.isEmpty() ? pngPiecesToDecode(bytes.start, bytes.length, read)
                            : std::vector<FilePiece>{{bytes.start, bytes.length}};
  return Source{file, bytes, path, std::move(head), std::move(pieces)};
}

// A reader on the source's bytes followed by tailBytes of fill.
class Reading {
 public:
  Reading(const Source& source, qint64 tailBytes = 0, char fill = 0)
      : device_(source.file, source.bytes.front, source.pieces, source.bytes.start, source.head, tailBytes, fill,
                static_cast<qint64>(kMaxPictureFileBytes)) {
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    reader_.setDevice(&device_);
  }
  QImageReader& reader() { return reader_; }
  PictureFileDevice& device() { return device_; }
  // Why the reader failed, in the words of whichever part failed.
  [[noreturn]] void refuse(const std::string& path) {
    vorl::refuse(path, device_.failedPastLimit() ? QString::fromStdString(pictureFileTooLarge())
                                                 : reader_.errorString());
  }

 private:
  PictureFileDevice device_;
  QImageReader reader_;
};

struct Shape {
  QSize size;
  QImage::Format format = QImage::Format_Invalid;
};

// How a picture is decoded: whole, or only the part that is kept where its reader can do that.
struct Plan {
  QByteArray format;  // the reader's name for it: "bmp", "jpeg", ...
  Shape whole;        // the size and format of the whole decoded picture
  QRect part;         // what the reader decodes of it: all of it, or the part kept
};

// Most headers tell the size and format a decode gives; where one does not (a bitmap stored top
// to bottom, whose header Qt reports with a negative height) a plain decode finds them out.
Plan planFor(const Source& source, QSize keep) {
  Reading reading(source);
  QImageReader& reader = reading.reader();
  Plan plan{reader.format(), {reader.size(), reader.imageFormat()}, {}};
  if (plan.format.isEmpty()) reading.refuse(source.path);
  if (plan.whole.size.isEmpty() || plan.whole.format == QImage::Format_Invalid) {
    const QImage image = reader.read();
    if (image.isNull()) reading.refuse(source.path);
    plan.whole = {image.size(), image.format()};
  }
  const QRect all(QPoint(0, 0), plan.whole.size);
  const QRect kept = QRect(QPoint(0, 0), keep).intersected(all);
  plan.part = reader.supportsOption(QImageIOHandler::ClipRect) && !kept.isEmpty() ? kept : all;
  return plan;
}

// A JPEG that cannot be decoded a row of blocks at a time needs a buffer of its whole picture,
// which the allocation limit does not see: its size is checked here.
void checkJpegBuffer(const Source& source) {
  Reading reading(source);
  const std::optional<JpegLayout> layout = readJpegLayout(reading.device());
  if (layout && layout->wholePictureBuffer && layout->wholePictureBytes > kMaxJpegWholePictureBytes)
    refuse(source.path, QStringLiteral("the picture is too large"));
}

// A picture of the given shape, every byte set to fill.
QImage prepared(const Shape& shape, uchar fill, const std::string& path) {
  const qint64 bits =
      qint64(shape.size.width()) * shape.size.height() * QImage::toPixelFormat(shape.format).bitsPerPixel();
  if (bits / 8 > qint64(kAllocationLimitMb) * 1024 * 1024) refuse(path, QStringLiteral("the picture is too large"));
  QImage image(shape.size, shape.format);
  if (image.isNull()) refuse(path, QStringLiteral("the picture is too large"));
  std::memset(image.bits(), fill, static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

// The bytes that follow the file in one decode. Qt's bitmap reader does not check every read of
// a run-length code: at the end of the data it would take a pixel from an uninitialised
// variable. Past the file's end it reads this tail instead, long enough for any run-length
// stream to end its rows (zeros are end-of-line codes) or reach the end of every line (0xFF
// runs) before the tail runs out. Pixels taken from the tail differ between the two decodes.
qint64 tailFor(const Shape& whole) { return 2 * (qint64(whole.size.width()) + whole.size.height()) + 1024; }

// One decode into a picture prefilled with fill, the file followed by a tail of fill. Qt's
// readers decode into the picture they are given when its size and format fit, and write only
// the pixels the data holds; a reader that made a picture of its own instead would leave the
// rest to the allocator, so that is refused.
QImage decodeOnce(const Source& source, const Plan& plan, uchar fill, qint64 tailBytes) {
  const Shape shape{plan.part.size(), plan.whole.format};
  QImage image = prepared(shape, fill, source.path);
  const uchar* const before = image.constBits();
  Reading reading(source, tailBytes, static_cast<char>(fill));
  if (plan.part.size() != plan.whole.size) reading.reader().setClipRect(plan.part);
  if (!reading.reader().read(&image)) reading.refuse(source.path);
  if (image.constBits() != before || image.size() != shape.size || image.format() != shape.format)
    refuse(source.path, QStringLiteral("the reader did not decode into the prepared picture"));
  return image;
}

// Whether the pixel at x in two lines of the same format differs.
bool differs(const QImage& a, const QImage& b, int x, int y) {
  if (a.depth() < 8) return a.pixelIndex(x, y) != b.pixelIndex(x, y);
  const int bytes = a.depth() / 8;
  return std::memcmp(a.constScanLine(y) + x * bytes, b.constScanLine(y) + x * bytes, static_cast<std::size_t>(bytes)) != 0;
}

QImage::Format shownFormat(const QImage& image) {
  return image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// The top-left part of at most keep, in the format shown.
QImage keptPart(const QImage& image, QSize keep, const std::string& path) {
  QImage shown = image.copy(QRect(QPoint(0, 0), keep).intersected(image.rect())).convertToFormat(shownFormat(image));
  if (shown.isNull()) refuse(path, QStringLiteral("the picture is too large"));
  return shown;
}

// The kept part of zeros, black where ones differs from it.
QImage blackWhereTheyDiffer(const QImage& zeros, const QImage& ones, QSize keep, const std::string& path) {
  QImage shown = keptPart(zeros, keep, path);
  for (int y = 0; y < shown.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if (differs(zeros, ones, x, y)) line[x] = kBlack;
  }
  return shown;
}

// Decoded over all-zero and all-one bytes, with tails of the same: a pixel the file holds comes
// out the same both times, and one it leaves out keeps the two different fills.
QImage decodeTwice(const Source& source, const Plan& plan, QSize keep) {
  const qint64 tail = tailFor(plan.whole);
  return blackWhereTheyDiffer(decodeOnce(source, plan, 0x00, tail), decodeOnce(source, plan, 0xFF, tail), keep,
                              source.path);
}

bool everyPixelOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 0xFF) return false;
  }
  return true;
}

// The JPEG reader writes each pixel of the part it decodes from the decoder's output, opaque in
// colour, and the decoder starts from zeros wherever the data falls short; at the end of the
// data the reader itself marks the end of the picture, so the file needs no tail. A colour decode
// into a picture of transparent zeros that leaves no pixel transparent has therefore written
// every pixel from the file, and one decode is enough; that halves the time of a progressive
// photo, whose every scan must be read. A grey picture, where zero is black, is decoded twice.
QImage decodeJpeg(const Source& source, const Plan& plan, QSize keep) {
  const QImage zeros = decodeOnce(source, plan, 0x00, 0);
  if (zeros.format() == QImage::Format_RGB32 && everyPixelOpaque(zeros)) return keptPart(zeros, keep, source.path);
  return blackWhereTheyDiffer(zeros, decodeOnce(source, plan, 0xFF, 0), keep, source.path);
}

// The GIF reader never decodes into a picture it is given: it makes its first frame's picture
// itself, within the allocation limit, and fills it with zeros before it decodes; every pixel
// it then writes comes from the file's colour tables. One decode of the first frame, with no
// tail after the file, therefore shows only defined pixels.
bool makesItsOwnZeroedPicture(const QByteArray& format) { return format == "gif"; }

QImage decodeOwnZeroed(const Source& source, QSize keep) {
  Reading reading(source);
  const QImage frame = reading.reader().read();
  if (frame.isNull()) reading.refuse(source.path);
  return keptPart(frame, keep, source.path);
}

// The icon reader makes a picture of its own, and leaves it as the allocator gave it for a bit
// count it does not read: its first picture is decoded instead by the PNG or bitmap reader,
// which decode into a prepared picture. Its mask is left out; the colour rows show as they are.
bool isIconFile(const QByteArray& format) { return format == "ico" || format == "cur"; }

QImage decodeSource(const Source& source, QSize keep, bool insideAnIcon) {
  const Plan plan = planFor(source, keep);
  if (isIconFile(plan.format) && !insideAnIcon) {
    const std::optional<PictureBytes> picture = firstIconPicture(source.file, source.bytes.length);
    if (!picture) refuse(source.path, QStringLiteral("the icon file holds no picture that can be read"));
    return decodeSource(sourceOf(source.file, *picture, source.path), keep, true);
  }
  if (makesItsOwnZeroedPicture(plan.format)) return decodeOwnZeroed(source, keep);
  if (plan.format == "jpeg") {
    checkJpegBuffer(source);
    return decodeJpeg(source, plan, keep);
  }
  return decodeTwice(source, plan, keep);
}

}  // namespace

QImage decodeDefined(platform::File& file, std::uint64_t fileBytes, const std::string& path, QSize keep) {
  return decodeSource(sourceOf(file, PictureBytes{{}, 0, fileBytes}, path), keep, false);
}

}  // namespace vorl
