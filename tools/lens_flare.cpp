#include "tools/lens_flare.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vorl::tools {
namespace {

// Each flare frame's look, from the first frame after the glint to the last.
struct FlareStep {
  double coreRadius;  // white centre
  double glowRadius;  // violet haze around it
  int glowAlpha;      // the haze's strength at the centre
  double rayLength;   // horizontal spikes; the vertical ones are shorter
  double ringSpread;  // how far the ghost rings have travelled along their axis, 0 = not yet
  int ringAlpha;
};
constexpr FlareStep kSteps[kLogoFrames - 1] = {
    {2.5, 78, 150, 34, 0.0, 0},
    {4.0, 116, 170, 58, 0.62, 120},
    {5.5, 100, 190, 80, 0.84, 150},
    {7.0, 100, 210, 104, 1.0, 170},
};
constexpr double kVerticalRayShare = 0.7;
constexpr double kDiagonalRayShare = 0.42;
constexpr double kRayHalfWidth = 1.3;

// The ghost rings lie on a line from the flare towards the lower left corner.
constexpr double kRingAxisX = 30;
constexpr double kRingAxisY = 168;
// Each ring: its position on the axis (0 = flare, 1 = axis end), radius and colour.
struct Ring {
  double position;
  double radius;
  QColor colour;
  bool filled;
};
const Ring kRings[] = {
    {0.22, 7, QColor(200, 140, 255), true},  {0.36, 16, QColor(150, 110, 255), false},
    {0.47, 9, QColor(255, 120, 220), true},  {0.62, 27, QColor(130, 150, 255), false},
    {0.78, 14, QColor(190, 120, 255), true}, {0.95, 36, QColor(170, 130, 255), false},
};

// The halo circle around the flare itself.
constexpr double kHaloRadiusShare = 0.42;

const QColor kViolet(150, 100, 255);
const QColor kPaleViolet(225, 205, 255);
const QColor kGlintRed(255, 40, 30);
const QColor kGlintCore(255, 215, 205);

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// A thin spike from `centre` in direction `angle`, tapering to a point at `length`.
void Ray(QPainter& p, QPointF centre, double angleDegrees, double length, double halfWidth, const QColor& inner,
         const QColor& outer) {
  p.save();
  p.translate(centre);
  p.rotate(angleDegrees);
  QPainterPath spike(QPointF(0, -halfWidth));
  spike.lineTo(length, 0);
  spike.lineTo(0, halfWidth);
  spike.closeSubpath();
  QLinearGradient g(0, 0, length, 0);
  g.setColorAt(0.0, inner);
  g.setColorAt(0.35, outer);
  g.setColorAt(1.0, WithAlpha(outer, 0));
  p.fillPath(spike, g);
  p.restore();
}

void Glint(QPainter& p) {
  const QPointF c(kGlintX + 0.5, kGlintY + 0.5);
  QRadialGradient halo(c, 4.5);
  halo.setColorAt(0.0, kGlintCore);
  halo.setColorAt(0.25, kGlintRed);
  halo.setColorAt(1.0, WithAlpha(kGlintRed, 0));
  p.fillRect(QRectF(c.x() - 6, c.y() - 6, 12, 12), halo);
  for (int i = 0; i < 4; ++i) Ray(p, c, 90.0 * i, i % 2 == 0 ? 9 : 6, 0.9, kGlintCore, kGlintRed);
}

void Flare(QPainter& p, int frame) {
  const FlareStep& s = kSteps[frame - 1];
  const double t = static_cast<double>(frame) / (kLogoFrames - 1);
  const QPointF c(kGlintX + (kFlareX - kGlintX) * t + 0.5, kGlintY + (kFlareY - kGlintY) * t + 0.5);

  QRadialGradient glow(c, s.glowRadius);
  glow.setColorAt(0.0, WithAlpha(kPaleViolet, s.glowAlpha));
  glow.setColorAt(0.12, WithAlpha(kViolet, s.glowAlpha * 2 / 3));
  glow.setColorAt(0.45, WithAlpha(kViolet, s.glowAlpha / 5));
  glow.setColorAt(1.0, WithAlpha(kViolet, 0));
  p.fillRect(QRectF(c.x() - s.glowRadius, c.y() - s.glowRadius, 2 * s.glowRadius, 2 * s.glowRadius), glow);

  if (s.ringSpread > 0) {
    const double haloRadius = s.glowRadius * kHaloRadiusShare;
    QRadialGradient halo(c, haloRadius);
    halo.setColorAt(0.0, WithAlpha(kViolet, 0));
    halo.setColorAt(0.88, WithAlpha(kViolet, 0));
    halo.setColorAt(0.95, WithAlpha(kViolet, s.ringAlpha / 2));
    halo.setColorAt(1.0, WithAlpha(kViolet, 0));
    p.fillRect(QRectF(c.x() - haloRadius, c.y() - haloRadius, 2 * haloRadius, 2 * haloRadius), halo);

    const QPointF axis = QPointF(kRingAxisX, kRingAxisY) - c;
    for (const Ring& ring : kRings) {
      const QPointF at = c + axis * (ring.position * s.ringSpread);
      const double r = ring.radius * (0.6 + 0.4 * s.ringSpread);
      QRadialGradient g(at, r);
      if (ring.filled) {
        g.setColorAt(0.0, WithAlpha(ring.colour, s.ringAlpha / 3));
        g.setColorAt(0.8, WithAlpha(ring.colour, s.ringAlpha / 2));
        g.setColorAt(1.0, WithAlpha(ring.colour, 0));
      } else {
        g.setColorAt(0.0, WithAlpha(ring.colour, s.ringAlpha / 10));
        g.setColorAt(0.7, WithAlpha(ring.colour, s.ringAlpha / 6));
        g.setColorAt(0.9, WithAlpha(ring.colour, s.ringAlpha));
        g.setColorAt(1.0, WithAlpha(ring.colour, 0));
      }
      p.fillRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), g);
    }
  }

  const QColor white(255, 255, 255);
  for (int i = 0; i < 4; ++i) {
    const double length = s.rayLength * (i % 2 == 0 ? 1.0 : kVerticalRayShare);
    Ray(p, c, 90.0 * i, length, kRayHalfWidth, white, WithAlpha(kPaleViolet, 220));
    Ray(p, c, 45.0 + 90.0 * i, s.rayLength * kDiagonalRayShare, kRayHalfWidth * 0.8, white, WithAlpha(kViolet, 180));
  }

  QRadialGradient core(c, s.coreRadius * 1.8);
  core.setColorAt(0.0, white);
  core.setColorAt(0.55, white);
  core.setColorAt(1.0, WithAlpha(kPaleViolet, 0));
  p.fillRect(QRectF(c.x() - 2 * s.coreRadius, c.y() - 2 * s.coreRadius, 4 * s.coreRadius, 4 * s.coreRadius), core);
}

}  // namespace

void DrawLight(QPainter& painter, int frame) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Light adds to what lies beneath it, as a lens would.
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  if (frame == 0)
    Glint(painter);
  else
    Flare(painter, frame);
  painter.restore();
}

}  // namespace vorl::tools
