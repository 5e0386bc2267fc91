#include "tools/lips_picture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace vorl::tools {
namespace {

// The lips fill exactly this rectangle: the program positions the clock over it.
constexpr int kBoxLeft = 55;
constexpr int kBoxTop = 41;
constexpr int kBoxRight = 264;
constexpr int kBoxBottom = 164;

// The outlines overshoot the rectangle by this much so that its edge pixels are fully covered
// and the clip, not the antialiasing, decides where the lips end.
constexpr double kOvershoot = 1.0;
constexpr double kCentreX = (kBoxLeft + kBoxRight + 1) / 2.0;
constexpr double kCornerY = 104.0;

// Where the upper teeth end at the centre and how fast their edge rises towards the corners.
constexpr double kTeethBottom = 106.5;
constexpr double kTeethCurve = 0.0016;
// Half widths of the visible teeth, from the front teeth outwards, in pixels from the centre.
constexpr double kToothEdges[] = {0.0, 15.0, 28.0, 39.0, 49.0, 58.0, 66.0, 74.0};

constexpr int kRedSteps = 13;
constexpr int kRedStep = 17;
// Ordered dither of about one red step smooths the thirteen-level shading of the lips.
constexpr int kDitherAmplitude = 17;
const QColor kToothPink(221, 170, 170);
const QColor kGlossPink(255, 221, 221);

std::vector<QRgb> LipsPalette() {
  std::vector<QRgb> palette{qRgb(0, 0, 0)};
  for (int i = 1; i <= kRedSteps; ++i) palette.push_back(qRgb(i * kRedStep, 0, 0));
  palette.push_back(kToothPink.rgb());
  palette.push_back(kGlossPink.rgb());
  return palette;
}

// x measured from the centre line, mirrored to both sides.
double Left(double dx) { return kCentreX - dx; }
double Right(double dx) { return kCentreX + dx; }

QPainterPath UpperLip() {
  const double l = kBoxLeft - kOvershoot;
  const double r = kBoxRight + 1 + kOvershoot;
  const double top = kBoxTop - kOvershoot;
  QPainterPath p(QPointF(l, kCornerY));
  // The outer edge rises slowly from the corner, then steeply to the two peaks of the bow.
  p.cubicTo(Left(78), 97, Left(54), top + 8, Left(25), top);
  p.cubicTo(Left(15), top - 1.5, Left(7), top + 10, kCentreX, top + 13);
  p.cubicTo(Right(7), top + 10, Right(15), top - 1.5, Right(25), top);
  p.cubicTo(Right(54), top + 8, Right(78), 97, r, kCornerY);
  // The inner edge, with the small bulge in the middle of the upper lip.
  p.cubicTo(Right(74), 99, Right(48), 85, Right(14), 86.5);
  p.cubicTo(Right(7), 87, Right(4), 90, kCentreX, 91);
  p.cubicTo(Left(4), 90, Left(7), 87, Left(14), 86.5);
  p.cubicTo(Left(48), 85, Left(74), 99, l, kCornerY);
  p.closeSubpath();
  return p;
}

QPainterPath LowerLip() {
  const double l = kBoxLeft - kOvershoot;
  const double r = kBoxRight + 1 + kOvershoot;
  const double bottom = kBoxBottom + 1 + kOvershoot;
  QPainterPath p(QPointF(l, kCornerY));
  p.cubicTo(Left(72), 106, Left(40), 113, kCentreX, 113);
  p.cubicTo(Right(40), 113, Right(72), 106, r, kCornerY);
  p.cubicTo(Right(88), 122, Right(50), bottom, kCentreX, bottom);
  p.cubicTo(Left(50), bottom, Left(88), 122, l, kCornerY);
  p.closeSubpath();
  return p;
}

// The dark gap between the lips: below the upper lip's inner edge, above the lower lip's.
QPainterPath Opening() {
  const double l = kBoxLeft - kOvershoot;
  const double r = kBoxRight + 1 + kOvershoot;
  QPainterPath p(QPointF(l, kCornerY));
  p.cubicTo(Left(74), 99, Left(48), 85, Left(14), 86.5);
  p.cubicTo(Left(7), 87, Left(4), 90, kCentreX, 91);
  p.cubicTo(Right(4), 90, Right(7), 87, Right(14), 86.5);
  p.cubicTo(Right(48), 85, Right(74), 99, r, kCornerY);
  p.cubicTo(Right(72), 106, Right(40), 113, kCentreX, 113);
  p.cubicTo(Left(40), 113, Left(72), 106, l, kCornerY);
  p.closeSubpath();
  return p;
}

QBrush SoftSpot(QPointF centre, double rx, double ry, double angleDegrees, const QColor& colour) {
  QRadialGradient g(QPointF(0, 0), 1.0);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(0.0, colour);
  g.setColorAt(0.45, colour);
  g.setColorAt(1.0, clear);
  QBrush brush(g);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(angleDegrees);
  t.scale(rx, ry);
  brush.setTransform(t);
  return brush;
}

// A crescent of gloss from `from` to `to`, bulging towards `bulge` and `thickness` pixels thick
// in the middle, fading out towards both tips.
void Streak(QPainter& p, QPointF from, QPointF bulge, QPointF to, double thickness, const QColor& colour) {
  QPainterPath path(from);
  path.quadTo(bulge, to);
  path.quadTo(bulge + QPointF(0, thickness * 2), from);
  QLinearGradient g(from, to);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(0.0, clear);
  g.setColorAt(0.3, colour);
  g.setColorAt(0.7, colour);
  g.setColorAt(1.0, clear);
  p.fillPath(path, g);
}

void DrawTeeth(QPainter& p) {
  p.save();
  p.setClipPath(Opening(), Qt::IntersectClip);
  p.fillPath(Opening(), QColor(34, 0, 0));
  for (int side = -1; side <= 1; side += 2) {
    for (std::size_t i = 0; i + 1 < std::size(kToothEdges); ++i) {
      const double a = kCentreX + side * (kToothEdges[i] + 0.6);
      const double b = kCentreX + side * (kToothEdges[i + 1] - 0.6);
      const double mid = (kToothEdges[i] + kToothEdges[i + 1]) / 2;
      const double tip = kTeethBottom - kTeethCurve * mid * mid - 0.6 * static_cast<double>(i);
      const double x0 = std::min(a, b);
      const double x1 = std::max(a, b);
      QPainterPath tooth(QPointF(x0, 80));
      tooth.lineTo(x1, 80);
      tooth.lineTo(x1, tip - 2.5);
      tooth.quadTo(x1, tip, (x0 + x1) / 2, tip);
      tooth.quadTo(x0, tip, x0, tip - 2.5);
      tooth.closeSubpath();
      QLinearGradient g(0, 86, 0, tip);
      g.setColorAt(0.0, kToothPink);
      g.setColorAt(0.35, kGlossPink);
      g.setColorAt(1.0, kToothPink);
      p.fillPath(tooth, g);
    }
  }
  // The teeth further back lie in the mouth's shadow.
  QLinearGradient shade(Left(80), 0, Right(80), 0);
  shade.setColorAt(0.0, QColor(0, 0, 0, 235));
  shade.setColorAt(0.28, QColor(0, 0, 0, 90));
  shade.setColorAt(0.4, QColor(0, 0, 0, 0));
  shade.setColorAt(0.6, QColor(0, 0, 0, 0));
  shade.setColorAt(0.72, QColor(0, 0, 0, 90));
  shade.setColorAt(1.0, QColor(0, 0, 0, 235));
  p.fillRect(QRectF(kBoxLeft, 80, kBoxRight - kBoxLeft + 1, 40), shade);
  // The upper lip casts a shadow on the top of the teeth.
  QLinearGradient top(0, 86, 0, 93);
  top.setColorAt(0.0, QColor(60, 0, 0, 220));
  top.setColorAt(1.0, QColor(60, 0, 0, 0));
  p.fillRect(QRectF(kBoxLeft, 80, kBoxRight - kBoxLeft + 1, 14), top);
  p.restore();
}

void DrawUpperLip(QPainter& p) {
  const QPainterPath lip = UpperLip();
  QLinearGradient body(0, kBoxTop, 0, 92);
  body.setColorAt(0.0, QColor(150, 0, 0));
  body.setColorAt(0.3, QColor(205, 0, 0));
  body.setColorAt(0.75, QColor(160, 0, 0));
  body.setColorAt(1.0, QColor(85, 0, 0));
  p.fillPath(lip, body);

  p.save();
  p.setClipPath(lip, Qt::IntersectClip);
  // The lip turns away from the light towards the corners.
  QRadialGradient corners(QPointF(0, 0), 1.0);
  corners.setColorAt(0.0, QColor(0, 0, 0, 0));
  corners.setColorAt(0.55, QColor(0, 0, 0, 0));
  corners.setColorAt(1.0, QColor(0, 0, 0, 150));
  QBrush cornerBrush(corners);
  cornerBrush.setTransform(QTransform::fromTranslate(kCentreX, 72).scale(112, 60));
  p.fillRect(QRectF(0, 0, kLipsWidth, kLipsHeight), cornerBrush);
  // Gloss along the bow.
  const QRectF all(0, 0, kLipsWidth, kLipsHeight);
  p.fillRect(all, SoftSpot({Left(33), 58}, 16, 6, -24, QColor(255, 221, 221, 90)));
  p.fillRect(all, SoftSpot({Right(33), 58}, 16, 6, 24, QColor(255, 221, 221, 90)));
  Streak(p, {Left(50), 66}, {Left(36), 50}, {Left(17), 50}, 4.5, QColor(255, 221, 221, 240));
  Streak(p, {Right(17), 50}, {Right(36), 50}, {Right(50), 66}, 4.5, QColor(255, 221, 221, 240));
  Streak(p, {Left(75), 88}, {Left(64), 80}, {Left(52), 78}, 2.4, QColor(255, 221, 221, 150));
  Streak(p, {Right(52), 78}, {Right(64), 80}, {Right(75), 88}, 2.4, QColor(255, 221, 221, 150));
  p.restore();
}

void DrawLowerLip(QPainter& p) {
  const QPainterPath lip = LowerLip();
  QRadialGradient body(QPointF(0, 0), 1.0, QPointF(0, -0.25));
  body.setColorAt(0.0, QColor(225, 0, 0));
  body.setColorAt(0.55, QColor(180, 0, 0));
  body.setColorAt(0.85, QColor(120, 0, 0));
  body.setColorAt(1.0, QColor(75, 0, 0));
  QBrush bodyBrush(body);
  bodyBrush.setTransform(QTransform::fromTranslate(kCentreX, 134).scale(112, 40));
  p.fillPath(lip, bodyBrush);

  p.save();
  p.setClipPath(lip, Qt::IntersectClip);
  const QRectF all(0, 0, kLipsWidth, kLipsHeight);
  // Shadow of the upper lip and teeth along the top of the lower lip.
  QLinearGradient under(0, 106, 0, 124);
  under.setColorAt(0.0, QColor(0, 0, 0, 170));
  under.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.fillRect(all, under);
  // Fine vertical lines of the lip's skin.
  QPen crease(QColor(60, 0, 0, 70), 1.1);
  p.setPen(crease);
  for (double dx : {-58.0, -44.0, -31.0, -19.0, -8.0, 4.0, 15.0, 27.0, 40.0, 54.0}) {
    const double x = kCentreX + dx;
    QPainterPath line(QPointF(x - dx * 0.02, 115));
    line.quadTo(x + dx * 0.08, 132, x + dx * 0.18, 150);
    p.drawPath(line);
  }
  p.setPen(Qt::NoPen);
  // The wet gloss: two broad highlights with a brighter core each.
  p.fillRect(all, SoftSpot({Left(24), 134}, 30, 10, 4, QColor(255, 221, 221, 80)));
  p.fillRect(all, SoftSpot({Right(26), 135}, 26, 9, -4, QColor(255, 221, 221, 70)));
  Streak(p, {Left(52), 136}, {Left(30), 122}, {Left(4), 128}, 8.0, QColor(255, 221, 221, 250));
  Streak(p, {Right(8), 128}, {Right(28), 123}, {Right(48), 136}, 7.0, QColor(255, 221, 221, 235));
  Streak(p, {Left(36), 129}, {Left(27), 125}, {Left(16), 127}, 2.4, QColor(255, 255, 255, 255));
  Streak(p, {Left(40), 151}, {kCentreX, 160}, {Right(40), 151}, 1.0, QColor(255, 221, 221, 110));
  p.restore();
}

}  // namespace

IndexedImage MakeLipsPicture() {
  QImage canvas(kLipsWidth, kLipsHeight, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setClipRect(QRect(kBoxLeft, kBoxTop, kBoxRight - kBoxLeft + 1, kBoxBottom - kBoxTop + 1));
    DrawTeeth(p);
    DrawLowerLip(p);
    DrawUpperLip(p);
  }
  IndexedImage out = Quantize(canvas, LipsPalette(), kDitherAmplitude);

  // The clock is placed over this rectangle, so the picture must fill it exactly.
  int left = out.width, right = -1, top = out.height, bottom = -1;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (out.at(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (left != kBoxLeft || right != kBoxRight || top != kBoxTop || bottom != kBoxBottom)
    throw std::runtime_error("lips do not fill their rectangle exactly");
  return out;
}

}  // namespace vorl::tools
