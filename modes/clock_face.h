// The analog clock's face: its four circles, twelve numeral panels and the place of the dial.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include "app/twips_rect.h"
#include "modes/numeral_panels.h"

class QPainter;

namespace vorl {

// The face surface and its dial, in twips as the window design gives them.
inline constexpr double kFaceWidthTwips = 2610;
inline constexpr double kFaceHeightTwips = 2475;
inline constexpr QRect kDialTwips(585, 480, 1455, 1395);

// Light grey: the dial's background and the colour of the disc and the panels around it.
inline const QColor kDialColor{192, 192, 192};

// The saver's face surface in pixels.
inline QSize ClockFaceSize() { return {TwipsToPixels(kFaceWidthTwips), TwipsToPixels(kFaceHeightTwips)}; }

// The dial within the face, in pixels.
inline QRect DialRect() { return TwipsToPixels(kDialTwips); }

// A numeral panel's box on the face, in pixels.
inline QRect PanelRect(const NumeralPanel& panel) {
  return TwipsToPixels(QRect(panel.left, panel.top, panel.width, panel.height));
}

// Paints one layer in face pixels, the face's top-left at the painter's origin. The layer above
// the dial paints only its four panels and leaves everything else untouched.
void PaintFaceLayer(QPainter& painter, FaceLayer layer);

// The face as the setup dialog previews it: black surface of the given size, the circles and all
// twelve panels, no dial and no hands.
QImage ClockFacePicture(QSize sizePixels);

}  // namespace vorl
