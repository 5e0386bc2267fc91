// The setup dialog's font: Arial bold, or its metric twin Liberation Sans Bold, at a pixel size.
#pragma once

#include <QFont>

namespace vorl {

// The bold dialog font at the pixel size. The first call registers the font file with the
// application; where it is missing, the platform's Arial or sans-serif stands in.
QFont dialogFont(int pixelSize);

}  // namespace vorl
