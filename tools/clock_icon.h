// Draws the program's icon, a small clock face, as raster pictures and as an SVG drawing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vorl::tools {

// The icon's side in its own units: the SVG's view box, and the scale of the raster pictures.
inline constexpr int kIconUnits = 256;

// The icon as a square picture of `sizePixels`, smoothed, transparent around the face. Both the
// picture and the SVG are drawn from the same list of circles and lines, so they agree.
QImage MakeClockIcon(int sizePixels);

// The same circles and lines as an SVG document, one element each.
QByteArray MakeClockIconSvg();

// Writes `bytes` to `path`; throws std::runtime_error when the file cannot be written.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace vorl::tools
