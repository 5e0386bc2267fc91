// Draws the analog clock's twelve numeral panels, captions and all, at their places on the face.
#pragma once

#include "tools/indexed_image.h"

namespace vorl::tools {

// The face-sized picture (174 x 165) holding each numeral panel in its box, black elsewhere:
// the panel's light grey ground, a raised bevel one pixel wide and its caption in black
// Liberation Sans Bold at 11 pixels (8.25 points at 96 dots per inch), smoothed in grey only.
// Every pixel is a grey, so the 256 greys of the palette hold the drawing exactly; index n is
// (n, n, n). Throws std::runtime_error when the font file cannot be loaded.
IndexedImage MakeNumeralPanelsPicture();

}  // namespace vorl::tools
