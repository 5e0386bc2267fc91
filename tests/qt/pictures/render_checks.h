// Small pixel probes shared by the clock rendering tests.
#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>
#include <sstream>
#include <string>

namespace vorl::testing {

// Anti-aliasing may blend a few levels into a pixel that is fully covered.
inline constexpr int kColourTolerance = 12;
// How much redder than green a pixel must be to count as part of the light red second hand.
inline constexpr int kRedMargin = 100;

// The colours the clocks are expected to show, written out here rather than taken from the
// program's palette, so that a wrong palette entry shows.
inline const QColor kExpectBlack(0, 0, 0);
inline const QColor kExpectDarkGrey(128, 128, 128);
inline const QColor kExpectLightGrey(192, 192, 192);
inline const QColor kExpectWhite(255, 255, 255);
inline const QColor kExpectRed(255, 0, 0);

inline std::string Describe(QRgb c) {
  std::ostringstream out;
  out << "(" << qRed(c) << ", " << qGreen(c) << ", " << qBlue(c) << ")";
  return out.str();
}

inline ::testing::AssertionResult ColourNear(const QImage& image, QPoint at, QColor expected) {
  if (!image.rect().contains(at))
    return ::testing::AssertionFailure() << "(" << at.x() << ", " << at.y() << ") lies outside the picture";
  const QRgb c = image.pixel(at);
  if (std::abs(qRed(c) - expected.red()) <= kColourTolerance &&
      std::abs(qGreen(c) - expected.green()) <= kColourTolerance &&
      std::abs(qBlue(c) - expected.blue()) <= kColourTolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << at.x() << ", " << at.y() << ") is " << Describe(c)
                                       << ", expected " << Describe(expected.rgb());
}

// The largest excess of red over green within the area, clipped to the picture.
inline int Redness(const QImage& image, QRect area) {
  int most = -255;
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y)
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      most = std::max(most, qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)));
  return most;
}

// The pixel under a point of a surface's user coordinates (-half, -half) to (half, half), each
// axis fitted to the surface's pixel size, the surface lying at origin within the image.
inline QPoint UserToPixel(QPoint origin, QSize surface, double half, double ux, double uy) {
  return origin + QPoint(static_cast<int>(std::floor(surface.width() / 2.0 + ux * surface.width() / (2 * half))),
                         static_cast<int>(std::floor(surface.height() / 2.0 + uy * surface.height() / (2 * half))));
}

}  // namespace vorl::testing
