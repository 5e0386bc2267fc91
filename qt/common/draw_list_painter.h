// Rendering a display's drawing commands with QPainter.
#pragma once

#include <QImage>

#include "core/drawing.h"

namespace vorl {

class PictureStore;

// Renders the list onto the picture in its device pixels, inside area only; what lies outside
// area keeps what it showed. Circles and lines are antialiased.
void paintDrawList(QImage& picture, const DrawList& list, const PixelRect& area, const PictureStore& pictures);

}  // namespace vorl
