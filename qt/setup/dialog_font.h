// The setup dialog's font: Arial bold, or its metric twin Liberation Sans Bold, at a pixel size.
#pragma once

#include <QFont>

namespace vorl {

// Pixel sizes at 96 dots per inch of the dialog's two point sizes, so that every platform
// renders the same: 9 points and 8.25 points.
inline constexpr int kNinePointPixels = 12;
inline constexpr int kEightQuarterPointPixels = 11;

// The bold dialog font at the pixel size. The first call registers the font file with the
// application; where it is missing, the platform's Arial or sans-serif stands in.
QFont dialogFont(int pixelSize);

}  // namespace vorl
