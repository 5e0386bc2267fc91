// What a display shows, as a short list of drawing commands in device pixels that each front end renders.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/palette.h"
#include "core/pictures.h"
#include "core/twips.h"

namespace vorl {

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
  double left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

// Every command is in device pixels of the display's surface, its top-left corner at (0, 0).

// A plain rectangle of one colour, with sharp edges.
struct FillArea {
  RectF area;
  Rgb colour;
  friend bool operator==(const FillArea&, const FillArea&) = default;
};

// The source rectangle of a picture (in the picture's own pixels) drawn into the target. A target
// of another size scales the picture: nearest pixel when smooth is false, so that pixel art keeps
// sharp squares at whole ratios, smoothly otherwise.
struct DrawPicture {
  Picture picture;
  RectF source;
  RectF target;
  bool smooth = false;
  friend bool operator==(const DrawPicture&, const DrawPicture&) = default;
};

// A filled circle with an outline, antialiased: the outline's centre line is the ellipse that
// fits bounds, and it is outlineWidth wide.
struct DrawRing {
  RectF bounds;
  Rgb fill;
  Rgb outline;
  double outlineWidth = 1;
  friend bool operator==(const DrawRing&, const DrawRing&) = default;
};

// A straight line with round ends, antialiased.
struct DrawLine {
  PointF from, to;
  double width = 1;
  Rgb colour;
  friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

// The commands after it draw only inside area; one without an area lifts the limit.
struct ClipTo {
  std::optional<RectF> area;
  friend bool operator==(const ClipTo&, const ClipTo&) = default;
};

using DrawCommand = std::variant<FillArea, DrawPicture, DrawRing, DrawLine, ClipTo>;

// Commands in their layer order: each lies over the ones before it.
using DrawList = std::vector<DrawCommand>;

// The logical box scaled by the ratio, unrounded.
RectF scaled(const PixelRect& box, double ratio);

// A black box of the logical size with, when given, the picture of the logical size at its
// natural size at its top-left corner, cut off at the box's edges.
void drawOnBlack(DrawList& out, PixelSize box, double ratio, std::optional<Picture> picture = std::nullopt,
                 PixelSize pictureSize = {});

// Whether a picture scaled by the ratio is scaled smoothly: at whole ratios every pixel becomes a
// sharp square; at fractional ones a nearest scaling would make uneven columns and rows.
bool scalesSmoothly(double ratio);

// A box of logical pixels in device pixels at the ratio, each edge rounded outwards, so that a
// changed area never loses its edge pixels.
PixelRect toDevicePixels(const PixelRect& logical, double ratio);

}  // namespace vorl
