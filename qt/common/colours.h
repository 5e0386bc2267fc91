// The program's palette numbers as toolkit colours.
#pragma once

#include <QColor>

#include "core/clock_hands.h"

namespace vorl {

inline QColor toQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
inline QColor paletteQColor(int number) { return toQColor(paletteColor(number)); }

}  // namespace vorl
