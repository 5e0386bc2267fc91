// A design box in twips as a rectangle of logical pixels, for the Qt front end.
#pragma once

#include <QRect>

#include "core/twips.h"

namespace vorl {

inline QRect pixelRect(const TwipsRect& twips) {
  const PixelRect r = twipsToPixels(twips);
  return QRect(r.left, r.top, r.width, r.height);
}

// The same at a scale of logical pixels (below 1 for a window shown smaller than its screen's scale).
inline QRect pixelRect(const TwipsRect& twips, double scale) {
  const PixelRect r = twipsToPixels(twips, scale);
  return QRect(r.left, r.top, r.width, r.height);
}

}  // namespace vorl
