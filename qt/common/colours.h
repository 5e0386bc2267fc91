// The program's colours as toolkit colours.
#pragma once

#include <QColor>

#include "core/palette.h"

namespace vorl {

inline QColor toQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
inline QColor paletteQColor(int number) { return toQColor(paletteColour(number)); }

}  // namespace vorl
