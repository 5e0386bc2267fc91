/*
 * Turns logical boxes into device pixels and puts down the black ground, with or without a picture
 * on it, as drawing commands.
 */
#include "core/drawing.h"

#include <cmath>

namespace vorl {

RectF scaled(const PixelRect& box, double ratio) {
  return {box.left * ratio, box.top * ratio, box.width * ratio, box.height * ratio};
}

void drawOnBlack(DrawList& out, PixelSize box, double ratio, std::optional<Picture> picture, PixelSize pictureSize) {
  out.push_back(FillArea{scaled(toDevicePixels({0, 0, box.width, box.height}, ratio), 1), paletteColour(kBlack)});
  // The black is already in the list here, so an empty picture still leaves a black box.
  if (!picture || pictureSize.width <= 0 || pictureSize.height <= 0) return;
  const PixelRect whole{0, 0, pictureSize.width, pictureSize.height};
  out.push_back(DrawPicture{*picture, scaled(whole, 1), scaled(whole, ratio), scalesSmoothly(ratio)});
}

bool scalesSmoothly(double ratio) { return std::floor(ratio) != ratio; }

PixelRect toDevicePixels(const PixelRect& logical, double ratio) {
  if (logical.width <= 0 || logical.height <= 0) return {};
  const int left = static_cast<int>(std::floor(logical.left * ratio));
  const int top = static_cast<int>(std::floor(logical.top * ratio));
  // The far edges are rounded from their own positions: left 1 and width 2 at ratio 1.5 span 1.5
  // to 4.5, giving 1 to 5, where a width rounded alone would stop at 4.
  const int right = static_cast<int>(std::ceil((logical.left + logical.width) * ratio));
  const int bottom = static_cast<int>(std::ceil((logical.top + logical.height) * ratio));
  return {left, top, right - left, bottom - top};
}

}  // namespace vorl
