/*
 * Each frame is painted on a true-colour canvas from back to front: the map, the wordmark, then
 * the light. Only the light depends on the frame number, and it goes last so that it falls over
 * the rest. The finished canvas is then reduced to a fixed palette, the shorter one for frame 0
 * and the full one for later frames. The longer palette begins as a copy of the shorter, so both
 * start with the same 206 colours.
 */
#include "tools/logo_picture.h"

#include "tools/lens_flare.h"
#include "tools/wordmark.h"
#include "tools/world_map.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <stdexcept>

namespace vorl::tools {
namespace {

// The map's ellipse, twice as wide as high, centred in the picture.
const QRectF kMapFrame(6, 3.5, 340, 168);
constexpr double kGridStep = 30;
// The letter faces; the extrusion reaches a few pixels further down and left.
const QRectF kWordBox(36, 63, 286, 44);

const QColor kGridColour(20, 60, 170);
const QColor kMapRim(70, 130, 240);
const QColor kCoast(110, 175, 255);
const QColor kLandLit(40, 105, 235);
const QColor kLandShade(5, 35, 130);

// Sizes of the palette's ramps; the blue ramp takes whatever frame 0's palette has left.
constexpr int kRedRamp = 64;
constexpr int kRedHighlightRamp = 24;
constexpr int kRedOverBlueRed = 7;
constexpr int kRedOverBlueBlue = 4;
constexpr int kVioletRamp = 26;
constexpr int kVioletOverRedRamp = 12;
constexpr int kVioletOverBlueRamp = 12;

std::vector<QRgb> GlintPalette() {
  std::vector<QRgb> palette{qRgb(0, 0, 0)};
  AppendRamp(palette, {QColor(8, 0, 0), QColor(255, 0, 0)}, kRedRamp);
  AppendRamp(palette, {QColor(255, 20, 12), QColor(255, 120, 95), QColor(255, 235, 225)}, kRedHighlightRamp);
  // Where red edges blend into the blue map.
  for (int r = 1; r <= kRedOverBlueRed; ++r)
    for (int b = 1; b <= kRedOverBlueBlue; ++b) palette.push_back(qRgb(r * 32, b * 12, b * 48));
  // So far there are 1 black, 64 reds, 24 highlights and 7 x 4 = 28 blends, 117 in all, which
  // leaves 206 - 117 = 89 blues. Lengthening another ramp shortens this one.
  const int blue = kGlintPaletteSize - static_cast<int>(palette.size());
  AppendRamp(palette, {QColor(0, 4, 24), QColor(5, 35, 130), QColor(40, 105, 235), QColor(160, 210, 255)}, blue);
  return palette;
}

// The three added ramps fill the palette exactly: 206 + 26 + 12 + 12 = 256, the most that a
// one-byte index can address.
std::vector<QRgb> FlarePalette() {
  std::vector<QRgb> palette = GlintPalette();
  AppendRamp(
      palette,
      {QColor(6, 3, 14), QColor(60, 35, 120), QColor(150, 100, 255), QColor(225, 205, 255), QColor(255, 255, 255)},
      kVioletRamp);
  AppendRamp(palette, {QColor(170, 30, 120), QColor(255, 110, 200), QColor(255, 200, 245)}, kVioletOverRedRamp);
  AppendRamp(palette, {QColor(40, 50, 160), QColor(110, 120, 255), QColor(180, 190, 255)}, kVioletOverBlueRamp);
  return palette;
}

void DrawMap(QPainter& p) {
  const MollweideProjection map(kMapFrame);
  p.save();
  // Land() adds each ring three times, 360 degrees apart, and this clip hides the copies outside
  // the ellipse.
  p.setClipPath(map.Outline());

  QRadialGradient light(kMapFrame.center() + QPointF(40, -25), kMapFrame.width() * 0.55);
  light.setColorAt(0.0, kLandLit);
  light.setColorAt(1.0, kLandShade);
  const QPainterPath land = map.Land(LandRings());
  p.fillPath(land, light);
  p.strokePath(land, QPen(kCoast, 0.7));

  const QPen grid(kGridColour, 0.8);
  for (double lon = -180 + kGridStep; lon < 180; lon += kGridStep) p.strokePath(map.Meridian(lon), grid);
  for (double lat = -90 + kGridStep; lat < 90; lat += kGridStep) p.strokePath(map.Parallel(lat), grid);
  // The clip has to go before the rim is stroked, or the outer half of its line would be cut off.
  p.restore();
  p.strokePath(map.Outline(), QPen(kMapRim, 1.2));
}

}  // namespace

IndexedImage MakeLogoFrame(int frame) {
  if (frame < 0 || frame >= kLogoFrames) throw std::out_of_range("no such logo frame");
  QImage canvas(kLogoWidth, kLogoHeight, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::black);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMap(p);
    DrawWordmark(p, kWordBox);
    DrawLight(p, frame);
  }
  // The painter's scope has closed, so the drawing is complete before the canvas is read.
  IndexedImage out = Quantize(canvas, frame == 0 ? GlintPalette() : FlarePalette());
  const std::size_t expected = frame == 0 ? kGlintPaletteSize : kFlarePaletteSize;
  if (out.palette.size() != expected) throw std::logic_error("logo palette has the wrong size");
  return out;
}

}  // namespace vorl::tools
