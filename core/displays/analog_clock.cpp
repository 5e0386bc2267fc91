#include "core/displays/analog_clock.h"

#include <algorithm>

#include "core/clock_face_design.h"
#include "core/display_table.h"

namespace vorl {
namespace {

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

}  // namespace

std::optional<PixelRect> AnalogClock::tick(const TimeOfDay& now) {
  const std::optional<ClockTime> time = clockTickDue(lastSecond_, now);
  if (!time) return std::nullopt;
  shown_ = time;
  return twipsToPixels(kDialTwips);
}

void AnalogClock::draw(DrawList& out, double ratio) const {
  drawOnBlack(out, displaySize(DisplayKind::AnalogClock), ratio);
  drawCircles(out, ratio);
  drawPanels(out, FaceLayer::BelowDial, ratio);
  const RectF dial = scaled(twipsToPixels(kDialTwips), ratio);
  out.push_back(FillArea{dial, paletteColour(kDialColour)});
  if (shown_) {
    // The second hand is longer than half the dial: the dial's edge cuts it.
    out.push_back(ClipTo{dial});
    drawHands(out, dial, kDialHalfExtent, *shown_, kStyle, ratio);
    out.push_back(ClipTo{});
  }
  drawPanels(out, FaceLayer::AboveDial, ratio);
}

std::unique_ptr<Display> makeAnalogClock() { return std::make_unique<AnalogClock>(); }

void drawClockFacePreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio);
  drawCircles(out, ratio);
  drawPanels(out, FaceLayer::BelowDial, ratio);
  drawPanels(out, FaceLayer::AboveDial, ratio);
}

}  // namespace vorl
