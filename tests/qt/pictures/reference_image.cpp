/*
 * Turns two pictures into a pass or a failure message by counting pixels, not by asking for
 * equality. The rendering and the stored PNG are brought to one format, a missing reference and
 * unequal sizes are ruled out, and then a row by row scan finds the share of pixels beyond the
 * channel tolerance, which decides. An environment variable switches the same call from comparing
 * to overwriting the stored file.
 */
#include "tests/qt/pictures/reference_image.h"

#include <QColor>
#include <QDir>
#include <QString>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace vorl::testing {
namespace {

// Text smoothing and anti-aliased edges may shift slightly between library versions.
constexpr int kChannelTolerance = 24;
// A share of the whole picture, so the allowance grows with the area: at 200 x 100 pixels 100 may
// differ, and the 101st fails.
constexpr double kMaxDifferingShare = 0.005;

QString ReferencePath(const std::string& name) {
  return QString::fromLatin1(VORL_REFERENCE_DIR) + QLatin1Char('/') + QString::fromStdString(name) + ".png";
}

bool UpdateRequested() {
  const char* value = std::getenv("VORL_UPDATE_REFERENCES");
  return value && std::strcmp(value, "1") == 0;
}

// The largest single channel counts, not the sum: (10, 10, 10) against (30, 30, 30) gives 20,
// which is within the tolerance.
int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

::testing::AssertionResult MatchesReference(const QImage& rendered, const std::string& name) {
  const QImage image = rendered.convertToFormat(QImage::Format_RGB32);
  const QString path = ReferencePath(name);
  if (UpdateRequested()) {
    if (!image.save(path)) return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
    return ::testing::AssertionSuccess() << "wrote " << path.toStdString();
  }
  const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
  // A missing or unreadable file loads as a null image, and the conversion keeps it null.
  if (reference.isNull())
    return ::testing::AssertionFailure() << "no reference " << path.toStdString()
                                         << "; run with VORL_UPDATE_REFERENCES=1 to write it";
  const QString actualPath = QDir::temp().filePath(QString::fromStdString(name) + "-actual.png");
  if (reference.size() != image.size()) {
    image.save(actualPath);
    return ::testing::AssertionFailure() << name << ": size " << image.width() << "x" << image.height()
                                         << ", reference " << reference.width() << "x" << reference.height();
  }
  long differing = 0;
  int worst = 0;
  QPoint firstAt(-1, -1);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int difference = ChannelDifference(image.pixel(x, y), reference.pixel(x, y));
      worst = std::max(worst, difference);
      if (difference <= kChannelTolerance) continue;
      if (differing++ == 0) firstAt = QPoint(x, y);
    }
  }
  // Never a division by zero: the reference is not null and the sizes are equal by now.
  const double share = static_cast<double>(differing) / (static_cast<double>(image.width()) * image.height());
  if (share <= kMaxDifferingShare) return ::testing::AssertionSuccess();
  image.save(actualPath);
  std::ostringstream out;
  out << name << ": " << differing << " pixels (" << share * 100 << " %) differ by more than " << kChannelTolerance
      << ", the first at (" << firstAt.x() << ", " << firstAt.y() << "), the worst by " << worst
      << "; rendered picture in " << actualPath.toStdString();
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace vorl::testing
