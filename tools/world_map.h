// The blue world map behind the logo's wordmark: coastlines in Mollweide's projection.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

namespace vorl::tools {

// A point on the globe, in degrees.
struct LonLat {
  double lon = 0;
  double lat = 0;
};

// One closed outline of land, as stored in tools/coastlines/land110m.txt.
using Ring = std::vector<LonLat>;

// Reads the rings from text in land110m.txt's format: one ring a line of "lon,lat" pairs.
// Throws std::runtime_error on a malformed line.
std::vector<Ring> ParseRings(const QByteArray& text);

// The rings compiled into the generator from tools/coastlines/land110m.txt.
const std::vector<Ring>& LandRings();

// Mollweide's equal-area projection onto the ellipse inscribed in `frame`, whose width should
// be twice its height. Longitudes beyond +-180 land outside the ellipse, which lets a ring that
// crosses the 180th meridian be drawn twice, shifted by 360 degrees, and clipped.
class MollweideProjection {
 public:
  explicit MollweideProjection(const QRectF& frame) : frame_(frame) {}

  QPointF Project(LonLat p) const;
  QPainterPath Outline() const;
  // The land as one path, each ring joined across the 180th meridian and closed over the pole
  // when it runs all the way round the globe.
  QPainterPath Land(const std::vector<Ring>& rings) const;
  QPainterPath Meridian(double lon) const;
  QPainterPath Parallel(double lat) const;

 private:
  QRectF frame_;
};

}  // namespace vorl::tools
