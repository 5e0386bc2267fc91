// The setup dialog's font: Arial bold, or its metric twin Liberation Sans Bold, at a pixel size.
#pragma once

#include <QFont>

namespace vorl {

// The bold dialog font at the size in logical pixels, which may be fractional (a font of a
// dialog shown at less than the screen's scale), on a device of the logical dots per inch. The
// first call registers the font file with the application; where it is missing, the platform's
// Arial or sans-serif stands in.
QFont dialogFont(double pixelSize, double logicalDotsPerInch);

}  // namespace vorl
