#include "core/desktop_layout.h"

#include <algorithm>

namespace vorl {
namespace {

bool hasArea(const PixelRect& r) { return r.width > 0 && r.height > 0; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace

std::optional<DesktopLayout> desktopLayout(const std::vector<PixelRect>& screens, std::size_t primary) {
  std::optional<PixelRect> cover;
  for (const PixelRect& s : screens)
    if (hasArea(s)) cover = cover ? unite(*cover, s) : s;
  if (!cover) return std::nullopt;
  const bool primaryUsable = primary < screens.size() && hasArea(screens[primary]);
  const PixelRect& main =
      primaryUsable ? screens[primary] : *std::find_if(screens.begin(), screens.end(), hasArea);
  return DesktopLayout{*cover, {main.left - cover->left, main.top - cover->top, main.width, main.height}};
}

}  // namespace vorl
