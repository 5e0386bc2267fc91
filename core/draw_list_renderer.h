// Rendering a display's drawing commands into 32-bit pixels: circles and lines antialiased, pictures scaled.
#pragma once

#include "core/drawing.h"
#include "core/pixels.h"

namespace vorl {

class PictureStore;

// Renders the list onto target, inside area only (device pixels of target); what lies outside
// area keeps what it showed. A pixel belongs to a rectangle when its centre lies inside it.
// Circles and lines are antialiased by the share of each pixel they cover, across their edge.
void renderDrawList(const Pixels& target, const DrawList& list, const PixelRect& area, const PictureStore& pictures);

}  // namespace vorl
