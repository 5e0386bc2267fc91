// A rectangle in twips as logical pixels, for the Qt side of the program.
#pragma once

#include <QRect>

#include "app/twips.h"

namespace vorl {

inline QRect TwipsToPixels(const QRect& twips) {
  return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
               TwipsToPixels(twips.height()));
}

}  // namespace vorl
