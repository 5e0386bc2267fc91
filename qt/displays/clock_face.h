// Painting the analog clock's face: its four circles and twelve numeral panels around the dial.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "core/clock_face_design.h"
#include "core/saver_design.h"
#include "core/twips.h"

class QPainter;

namespace vorl {

// The saver's face surface in pixels.
inline QSize clockFaceSize() { return {twipsToPixels(kClockFaceTwips.width), twipsToPixels(kClockFaceTwips.height)}; }

// The dial within the face, in pixels.
inline QRect dialRect() {
  const PixelRect r = twipsToPixels(kDialTwips);
  return {r.left, r.top, r.width, r.height};
}

// A numeral panel's box on the face, in pixels.
inline QRect panelRect(const NumeralPanel& panel) {
  const PixelRect r = twipsToPixels(TwipsRect{panel.left, panel.top, panel.width, panel.height});
  return {r.left, r.top, r.width, r.height};
}

// Paints one layer in face pixels, the face's top-left at the painter's origin. The layer above
// the dial paints only its four panels and leaves everything else untouched.
void paintFaceLayer(QPainter& painter, FaceLayer layer);

// The face as the setup dialog previews it: black surface of the given size, the circles and all
// twelve panels, no dial and no hands.
QImage clockFacePicture(QSize sizePixels);

}  // namespace vorl
