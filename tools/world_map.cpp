#include "tools/world_map.h"

#include <QFile>
#include <QList>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vorl::tools {
namespace {

// Newton's method for Mollweide's auxiliary angle converges within this many steps everywhere
// but at the poles, which are handled exactly.
constexpr int kNewtonSteps = 30;
constexpr double kNewtonTolerance = 1e-12;
// Meridians and parallels are drawn as polylines with a point every this many degrees.
constexpr double kCurveStep = 2.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Solves 2t + sin 2t = pi sin(lat) for the auxiliary angle t.
double AuxiliaryAngle(double lat) {
  const double phi = Radians(lat);
  if (std::abs(std::abs(phi) - std::numbers::pi / 2) < 1e-9) return phi;
  const double target = std::numbers::pi * std::sin(phi);
  double t = phi;
  for (int i = 0; i < kNewtonSteps; ++i) {
    const double step = (2 * t + std::sin(2 * t) - target) / (2 + 2 * std::cos(2 * t));
    t -= step;
    if (std::abs(step) < kNewtonTolerance) break;
  }
  return t;
}

}  // namespace

std::vector<Ring> ParseRings(const QByteArray& text) {
  std::vector<Ring> rings;
  for (const QByteArray& line : text.split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    Ring ring;
    for (const QByteArray& pair : line.simplified().split(' ')) {
      const QList<QByteArray> parts = pair.split(',');
      bool lonOk = false, latOk = false;
      if (parts.size() == 2) ring.push_back({parts[0].toDouble(&lonOk), parts[1].toDouble(&latOk)});
      if (!lonOk || !latOk) throw std::runtime_error("malformed coastline pair: " + pair.toStdString());
    }
    if (ring.size() < 3) throw std::runtime_error("coastline ring with fewer than three points");
    rings.push_back(std::move(ring));
  }
  return rings;
}

const std::vector<Ring>& LandRings() {
  static const std::vector<Ring> rings = [] {
    QFile file(":/coastlines/land110m.txt");
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("coastline data missing from the generator");
    return ParseRings(file.readAll());
  }();
  return rings;
}

QPointF MollweideProjection::Project(LonLat p) const {
  const double t = AuxiliaryAngle(p.lat);
  const double halfWidth = frame_.width() / 2;
  const double halfHeight = frame_.height() / 2;
  return {frame_.center().x() + halfWidth * (p.lon / 180.0) * std::cos(t),
          frame_.center().y() - halfHeight * std::sin(t)};
}

QPainterPath MollweideProjection::Outline() const {
  QPainterPath path;
  path.addEllipse(frame_);
  return path;
}

QPainterPath MollweideProjection::Land(const std::vector<Ring>& rings) const {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  for (const Ring& ring : rings) {
    // Undo the jumps of 360 degrees where the ring is cut at the 180th meridian.
    Ring joined;
    joined.reserve(ring.size() + 3);
    double shift = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (i > 0) {
        const double step = ring[i].lon - ring[i - 1].lon;
        if (step > 180) shift -= 360;
        if (step < -180) shift += 360;
      }
      joined.push_back({ring[i].lon + shift, ring[i].lat});
    }
    // A ring that goes all the way round (Antarctica) is closed over the nearer pole.
    const double drift = joined.back().lon - joined.front().lon;
    if (std::abs(drift) > 180) {
      const double end = joined.front().lon + (drift > 0 ? 360 : -360);
      const double pole = joined.front().lat < 0 ? -90 : 90;
      joined.push_back({end, joined.front().lat});
      joined.push_back({end, pole});
      joined.push_back({joined.front().lon, pole});
    }
    for (double offset : {-360.0, 0.0, 360.0}) {
      QPolygonF polygon;
      for (const LonLat& p : joined) polygon << Project({p.lon + offset, p.lat});
      path.addPolygon(polygon);
      path.closeSubpath();
    }
  }
  return path;
}

QPainterPath MollweideProjection::Meridian(double lon) const {
  QPainterPath path(Project({lon, -90}));
  for (double lat = -90 + kCurveStep; lat <= 90; lat += kCurveStep) path.lineTo(Project({lon, lat}));
  return path;
}

QPainterPath MollweideProjection::Parallel(double lat) const {
  QPainterPath path(Project({-180, lat}));
  for (double lon = -180 + kCurveStep; lon <= 180; lon += kCurveStep) path.lineTo(Project({lon, lat}));
  return path;
}

}  // namespace vorl::tools
