// The clocks painted with GDI: hands from the core's strokes, and the analog clock's face.
#pragma once

#include "core/clock_hands.h"
#include "win32/gdi_picture.h"

namespace vorl {

COLORREF paletteColour(int number);

// The hands over the part of the picture given, whose user coordinates run from -halfExtent to
// +halfExtent on both axes.
void paintHands(GdiPicture& picture, const RECT& part, double halfExtent, const ClockTime& time,
                const ClockStyle& style);

// The face without hands: circles and the panels below the dial, the dial, the panels above it.
void paintFace(GdiPicture& face, HBITMAP numerals);
// The panels that lie above the dial, copied again after the hands are drawn.
void paintPanelsAboveDial(GdiPicture& face, HBITMAP numerals);
RECT dialPixels();

}  // namespace vorl
