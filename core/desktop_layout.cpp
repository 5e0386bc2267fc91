/*
 * One pass over the screens grows the cover, and a second shifts them by its top-left corner, so
 * the cover must be complete first. Screens without an area are skipped in both.
 */
#include "core/desktop_layout.h"

#include <algorithm>

namespace vorl {
namespace {

bool hasArea(const PixelRect& r) { return r.width > 0 && r.height > 0; }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  // Screens at left -1920, 1920 wide, and at left 0, 1280 wide, give left -1920, right 1280 and
  // width 3200.
  return {left, top, right - left, bottom - top};
}

}  // namespace

std::optional<DesktopLayout> desktopLayout(const std::vector<PixelRect>& screens, std::size_t primary) {
  std::optional<PixelRect> cover;
  for (const PixelRect& s : screens)
    if (hasArea(s)) cover = cover ? unite(*cover, s) : s;
  if (!cover) return std::nullopt;
  const bool primaryUsable = primary < screens.size() && hasArea(screens[primary]);
  // A cover exists only if some screen has an area, so this search cannot reach the end.
  const PixelRect& main = primaryUsable ? screens[primary] : *std::find_if(screens.begin(), screens.end(), hasArea);
  const auto relative = [&](const PixelRect& s) {
    return PixelRect{s.left - cover->left, s.top - cover->top, s.width, s.height};
  };
  DesktopLayout layout{*cover, relative(main), {}};
  for (const PixelRect& s : screens)
    if (hasArea(s)) layout.screens.push_back(relative(s));
  return layout;
}

}  // namespace vorl
