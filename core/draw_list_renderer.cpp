#include "core/draw_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "core/picture_store.h"

namespace vorl {
namespace {

// Pixels from left to right - 1 and from top to bottom - 1.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Box intersected(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The pixels whose centres lie inside the rectangle.
Box centresIn(const RectF& r) {
  const auto first = [](double start) { return static_cast<int>(std::ceil(start - 0.5)); };
  return {first(r.left), first(r.top), first(r.left + r.width), first(r.top + r.height)};
}

// The pixels that the rectangle touches at all.
Box touchedBy(double left, double top, double right, double bottom) {
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)),
          static_cast<int>(std::ceil(bottom))};
}

// The share of a pixel, a unit square about its centre, that lies on the near side of a straight
// edge t past its centre, the edge's normal (nx, ny) of length 1: the exact area, so that an edge
// at any slant is smoothed as evenly as one along the rows.
double coveredBelow(double t, double nx, double ny) {
  double a = std::abs(nx), b = std::abs(ny);
  if (a < b) std::swap(a, b);
  const double half = (a + b) / 2, inner = (a - b) / 2;
  if (t <= -half) return 0;
  if (t >= half) return 1;
  if (t < -inner) return (t + half) * (t + half) / (2 * a * b);
  if (t > inner) return 1 - (half - t) * (half - t) / (2 * a * b);
  return 0.5 + t / a;
}

// A point's distance from a curve, signed (negative inside, for a closed one), and the curve's
// normal there, pointing out.
struct Distance {
  double signedDistance;
  double nx, ny;
};

// The share of the pixel at that distance that a band of the width along the curve covers.
double bandCover(const Distance& d, double width) {
  return coveredBelow(width / 2 - d.signedDistance, d.nx, d.ny) -
         coveredBelow(-width / 2 - d.signedDistance, d.nx, d.ny);
}

// The share of the pixel inside the curve.
double insideCover(const Distance& d) { return coveredBelow(-d.signedDistance, d.nx, d.ny); }

// The length of (x, y). Drawings stay far from where the sum of squares could overflow; unlike
// std::hypot, the square root is exactly rounded, so every platform's C library gives the same
// pixels, and it costs a fraction.
double length(double x, double y) { return std::sqrt(x * x + y * y); }

Distance normalised(double signedDistance, double nx, double ny) {
  const double length = vorl::length(nx, ny);
  if (length == 0) return {signedDistance, 1, 0};
  return {signedDistance, nx / length, ny / length};
}

std::uint32_t blended(std::uint32_t under, std::uint32_t over, double coverage) {
  if (coverage <= 0) return under;
  if (coverage >= 1) return over;
  std::uint32_t out = kOpaque;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double u = (under >> shift) & 0xFF, o = (over >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(u + (o - u) * coverage)) << shift;
  }
  return out;
}

// From a point to the ellipse of the semi-axes about the origin: exact for a circle; for an
// ellipse the first-order estimate, good near the curve.
Distance ellipseDistance(double x, double y, double a, double b) {
  if (a == b) return normalised(length(x, y) - a, x, y);
  const double k = length(x / a, y / b);
  if (k == 0) return {-std::min(a, b), 1, 0};
  const double gx = x / (a * a), gy = y / (b * b);
  return normalised((k - 1) * k / length(gx, gy), gx, gy);
}

// From a point to the segment: the round ends come with it, a point past an end measuring to it.
Distance segmentDistance(double x, double y, const PointF& from, const PointF& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - from.x) * dx + (y - from.y) * dy) / length2, 0.0, 1.0) : 0.0;
  const double ox = x - (from.x + t * dx), oy = y - (from.y + t * dy);
  if (ox == 0 && oy == 0) return normalised(0, -dy, dx);  // on the segment: across it
  return normalised(length(ox, oy), ox, oy);
}

class Renderer {
 public:
  Renderer(const Pixels& target, const PixelRect& area, const PictureStore& pictures)
      : target_(target),
        area_(intersected({area.left, area.top, area.left + area.width, area.top + area.height},
                          {0, 0, target.width, target.height})),
        clip_(area_),
        pictures_(pictures) {}

  void operator()(const FillArea& c) {
    const Box box = intersected(clip_, centresIn(c.area));
    const std::uint32_t colour = pixelOf(c.colour);
    if (box.left >= box.right) return;
    for (int y = box.top; y < box.bottom; ++y) std::fill_n(&target_.at(box.left, y), box.right - box.left, colour);
  }

  void operator()(const DrawPicture& c) {
    const PixelImage& image = pictures_.picture(c.picture);
    if (image.empty() || c.target.width <= 0 || c.target.height <= 0) return;
    // The source as far as the picture holds pixels.
    const Box source = intersected(
        touchedBy(c.source.left, c.source.top, c.source.left + c.source.width, c.source.top + c.source.height),
        {0, 0, image.width, image.height});
    if (source.left >= source.right || source.top >= source.bottom) return;
    const double scaleX = c.source.width / c.target.width, scaleY = c.source.height / c.target.height;
    // Only the part of the target where the picture holds pixels: a source larger than the
    // picture (the user's, cut to what the box shows) leaves the rest as it was.
    const RectF shown{c.target.left + (source.left - c.source.left) / scaleX,
                      c.target.top + (source.top - c.source.top) / scaleY, (source.right - source.left) / scaleX,
                      (source.bottom - source.top) / scaleY};
    const Box box = intersected(clip_, centresIn(shown));
    if (box.left >= box.right || box.top >= box.bottom) return;
    const auto sourceX = [&](int x) { return c.source.left + (x + 0.5 - c.target.left) * scaleX; };
    const auto sourceY = [&](int y) { return c.source.top + (y + 0.5 - c.target.top) * scaleY; };
    if (c.smooth) {
      for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
          target_.at(x, y) = bilinear(image, source, sourceX(x) - 0.5, sourceY(y) - 0.5);
      return;
    }
    // The nearest source column of each target column, worked out once for all rows.
    std::vector<int> columns(static_cast<std::size_t>(box.right - box.left));
    for (int x = box.left; x < box.right; ++x) {
      const int sx = static_cast<int>(std::floor(sourceX(x)));
      columns[static_cast<std::size_t>(x - box.left)] = sx >= source.left && sx < source.right ? sx : -1;
    }
    for (int y = box.top; y < box.bottom; ++y) {
      const int sy = static_cast<int>(std::floor(sourceY(y)));
      if (sy < source.top || sy >= source.bottom) continue;
      std::uint32_t* row = &target_.at(box.left, y);
      for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] >= 0) row[i] = image.at(columns[i], sy);
    }
  }

  void operator()(const DrawRing& c) {
    const double a = c.bounds.width / 2, b = c.bounds.height / 2;
    const double cx = c.bounds.left + a, cy = c.bounds.top + b;
    const double half = c.outlineWidth / 2;
    const double reach = half + 1;
    const Box box = intersected(clip_, touchedBy(cx - a - reach, cy - b - reach, cx + a + reach, cy + b + reach));
    const std::uint32_t fill = pixelOf(c.fill), outline = pixelOf(c.outline);
    // Of a circle, the pixels farther inside than the outline and a pixel's reach are the fill's
    // alone, whatever the coverage would say: each row's span of them is filled at once.
    const double solid = a == b ? a - reach : 0;
    for (int y = box.top; y < box.bottom; ++y) {
      const double dy = y + 0.5 - cy;
      int spanLeft = box.right, spanRight = box.right;
      if (solid > 0 && std::abs(dy) < solid) {
        const double halfSpan = std::sqrt(solid * solid - dy * dy);
        spanLeft = std::max(box.left, static_cast<int>(std::ceil(cx - halfSpan - 0.5)));
        spanRight = std::max(spanLeft, std::min(box.right, static_cast<int>(std::floor(cx + halfSpan - 0.5)) + 1));
      }
      for (int x = box.left; x < box.right; ++x) {
        if (x == spanLeft) {
          std::fill(&target_.at(spanLeft, y), &target_.at(spanLeft, y) + (spanRight - spanLeft), fill);
          x = spanRight - 1;
          continue;
        }
        // The fill reaches the outline's centre line; the outline lies over it, across the line.
        const Distance d = ellipseDistance(x + 0.5 - cx, y + 0.5 - cy, a, b);
        std::uint32_t& pixel = target_.at(x, y);
        pixel = blended(pixel, fill, insideCover(d));
        pixel = blended(pixel, outline, bandCover(d, c.outlineWidth));
      }
    }
  }

  void operator()(const DrawLine& c) {
    const double half = c.width / 2;
    const double reach = half + 1;
    const Box box =
        intersected(clip_, touchedBy(std::min(c.from.x, c.to.x) - reach, std::min(c.from.y, c.to.y) - reach,
                                     std::max(c.from.x, c.to.x) + reach, std::max(c.from.y, c.to.y) + reach));
    const std::uint32_t colour = pixelOf(c.colour);
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        std::uint32_t& pixel = target_.at(x, y);
        pixel = blended(pixel, colour, bandCover(segmentDistance(x + 0.5, y + 0.5, c.from, c.to), c.width));
      }
    }
  }

  void operator()(const ClipTo& c) { clip_ = c.area ? intersected(area_, centresIn(*c.area)) : area_; }

 private:
  // The picture sampled between its pixel centres at (u, v), its pixel coordinates, the
  // samples kept inside the source so that nothing of a neighbouring part bleeds in.
  static std::uint32_t bilinear(const PixelImage& image, const Box& source, double u, double v) {
    const double cu = std::clamp(u, double(source.left), double(source.right - 1));
    const double cv = std::clamp(v, double(source.top), double(source.bottom - 1));
    const int x0 = static_cast<int>(cu), y0 = static_cast<int>(cv);
    const int x1 = std::min(x0 + 1, source.right - 1), y1 = std::min(y0 + 1, source.bottom - 1);
    const double fx = cu - x0, fy = cv - y0;
    const std::uint32_t top = blended(image.at(x0, y0), image.at(x1, y0), fx);
    const std::uint32_t bottom = blended(image.at(x0, y1), image.at(x1, y1), fx);
    return blended(top, bottom, fy);
  }

  Pixels target_;
  Box area_;
  Box clip_;
  const PictureStore& pictures_;
};

}  // namespace

void renderDrawList(const Pixels& target, const DrawList& list, const PixelRect& area, const PictureStore& pictures) {
  Renderer renderer(target, area, pictures);
  for (const DrawCommand& command : list) std::visit(renderer, command);
}

}  // namespace vorl
