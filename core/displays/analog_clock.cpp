#include "core/displays/analog_clock.h"

#include <algorithm>

#include "core/clock_face_design.h"

namespace vorl {
namespace {

// The face's first place and its size in the saver window.
constexpr TwipsRect kBox{-15, 15, 2610, 2475};

// Minute and hour hand 2 pixels wide in dark grey and black, the second hand 1 pixel light red.
constexpr ClockStyle kStyle{2, kDarkGrey, kBlack, 1, kLightRed};

PixelRect panelPixels(const NumeralPanel& panel) {
  return twipsToPixels(TwipsRect{panel.left, panel.top, panel.width, panel.height});
}

void drawCircles(DrawList& out, double ratio) {
  for (const FaceCircle& circle : kFaceCircles) {
    // The diameter is the box's smaller side, centred in the box. Its square is rounded to whole
    // pixels at its edges, so that all four rings keep their widths, and the one-pixel outline
    // runs through the centres of the square's outermost pixels.
    const double diameter = std::min(circle.width, circle.height);
    const double left = circle.left + (circle.width - diameter) / 2;
    const double top = circle.top + (circle.height - diameter) / 2;
    const int x = twipsToPixels(left), y = twipsToPixels(top);
    const RectF square{x + 0.5, y + 0.5, twipsToPixels(left + diameter) - x - 1.0,
                       twipsToPixels(top + diameter) - y - 1.0};
    out.push_back(DrawRing{{square.left * ratio, square.top * ratio, square.width * ratio, square.height * ratio},
                           paletteColour(circle.colour),
                           paletteColour(kBlack),
                           ratio});
  }
}

// The panels come drawn, captions and all, in a face-sized picture: no font is needed.
void drawPanels(DrawList& out, FaceLayer layer, double ratio) {
  for (const NumeralPanel& panel : kNumeralPanels) {
    if (panel.layer != layer) continue;
    const PixelRect box = panelPixels(panel);
    out.push_back(DrawPicture{Picture::NumeralPanels, scaled(box, 1), scaled(box, ratio), scalesSmoothly(ratio)});
  }
}

std::unique_ptr<Display> make() { return std::make_unique<AnalogClock>(); }

// The face as the setup dialog previews it: black, the circles and all twelve panels, no dial
// and no hands.
void drawPreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio);
  drawCircles(out, ratio);
  drawPanels(out, FaceLayer::BelowDial, ratio);
  drawPanels(out, FaceLayer::AboveDial, ratio);
}

constexpr Picture kPictures[] = {Picture::NumeralPanels};

}  // namespace

PixelRect AnalogClock::handsArea() const { return twipsToPixels(kDialTwips); }

void AnalogClock::draw(DrawList& out, double ratio) const {
  drawOnBlack(out, boxSize(kBox), ratio);
  drawCircles(out, ratio);
  drawPanels(out, FaceLayer::BelowDial, ratio);
  const RectF dial = scaled(twipsToPixels(kDialTwips), ratio);
  out.push_back(FillArea{dial, paletteColour(kDialColour)});
  if (shownTime()) {
    // The second hand is longer than half the dial: the dial's edge cuts it.
    out.push_back(ClipTo{dial});
    drawHands(out, dial, kDialHalfExtent, *shownTime(), kStyle, ratio);
    out.push_back(ClipTo{});
  }
  drawPanels(out, FaceLayer::AboveDial, ratio);
}

constexpr DisplayRow kAnalogClockRow{
    .name = "analogClock",
    .modeCode = "1",
    .box = kBox,
    .focusPlace = 1,  // after the lips clock; the face's numeral panels and dial, which take no keys, follow it
    .tick = TickKind::EachSecond,
    .pictures = kPictures,
    .make = &make,
    .option = {"analogOption", "Analog Clock", {255, 2655, 1575, 255}, 60, 16},
    .preview = SetupPreview{"facePreview", {-90, 15, 2610, 2490}, 70, &drawPreview},
};

}  // namespace vorl
