/*
 * Keeps a set of pictures with their boxes in one vector whose order is the stacking order, and
 * composes them into a window's device context. Changing a display touches only memory and returns
 * the window rectangle that became stale; nothing reaches the screen until paint is called with
 * such a part. An empty rectangle means nothing changed, as when move, hide or draw names a kind
 * that isn't shown.
 */
#include "win32/shown_displays.h"

#include <algorithm>

#include "core/draw_list_renderer.h"

namespace vorl {
namespace {

RECT rectOf(const PixelRect& box) { return {box.left, box.top, box.left + box.width, box.top + box.height}; }

// The result is one bounding rectangle, so it can cover ground in neither box: left-right spans
// 0..10 and 50..60 give 0..60.
RECT united(const RECT& a, const RECT& b) {
  if (IsRectEmpty(&a)) return b;
  if (IsRectEmpty(&b)) return a;
  RECT both;
  UnionRect(&both, &a, &b);
  return both;
}

}  // namespace

RECT ShownDisplays::show(DisplayKind kind, const PixelRect& box) {
  // Hiding first keeps one entry per kind, which find relies on, and puts the new one at the back
  // of the vector, hence in front. It also drops the old entry's kept drawings, which had the old
  // size.
  const RECT before = hide(kind);
  Shown& shown =
      shown_.emplace_back(Shown{kind, box, std::make_unique<GdiPicture>(box.width, box.height), {}, nullptr});
  shown.showing = shown.picture.get();
  return united(before, rectOf(box));
}

RECT ShownDisplays::hide(DisplayKind kind) {
  const auto found = std::find_if(shown_.begin(), shown_.end(), [kind](const Shown& s) { return s.kind == kind; });
  if (found == shown_.end()) return {};
  const RECT before = rectOf(found->box);
  shown_.erase(found);
  return before;
}

RECT ShownDisplays::move(DisplayKind kind, PixelPoint topLeft) {
  Shown* shown = find(kind);
  if (!shown) return {};
  const RECT before = rectOf(shown->box);
  shown->box.left = topLeft.x;
  shown->box.top = topLeft.y;
  return united(before, rectOf(shown->box));
}

RECT ShownDisplays::draw(DisplayKind kind, const PixelRect& area, const DrawList& list, std::optional<int> repeatKey,
                         const PictureStore& pictures) {
  Shown* shown = find(kind);
  if (!shown) return {};
  const int width = shown->box.width, height = shown->box.height;
  GdiPicture* into = shown->picture.get();
  if (repeatKey) {
    std::unique_ptr<GdiPicture>& kept = shown->kept[*repeatKey];
    if (kept) {  // rendered before: shown again as it is
      shown->showing = kept.get();
      // The whole box counts as changed, whatever area says, since the picture shown until now may
      // differ anywhere.
      return rectOf(shown->box);
    }
    kept = std::make_unique<GdiPicture>(width, height);
    into = kept.get();
  }
  // Onto what the display showed, which may be a kept drawing.
  if (shown->showing != into) {
    BitBlt(into->dc(), 0, 0, width, height, shown->showing->dc(), 0, 0, SRCCOPY);
    GdiFlush();  // the system may batch the copy; the renderer writes the bits themselves
  }
  renderDrawList(into->pixels(), list, area, pictures);
  // Only now, because the copy above needs the previous picture as its source.
  shown->showing = into;
  RECT changed = rectOf(area);
  OffsetRect(&changed, shown->box.left, shown->box.top);
  return changed;
}

void ShownDisplays::paint(HDC dc, const RECT& part) const {
  if (IsRectEmpty(&part)) return;
  SaveDC(dc);
  IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
  // The inner saved state holds the exclusions: black goes only between the displays, so no
  // display is blacked out before its picture arrives. Restoring it leaves the clip to part in
  // force for the pictures.
  SaveDC(dc);
  for (const Shown& shown : shown_)
    ExcludeClipRect(dc, shown.box.left, shown.box.top, shown.box.left + shown.box.width,
                    shown.box.top + shown.box.height);
  FillRect(dc, &part, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(dc, -1);
  for (const Shown& shown : shown_)
    BitBlt(dc, shown.box.left, shown.box.top, shown.box.width, shown.box.height, shown.showing->dc(), 0, 0, SRCCOPY);
  RestoreDC(dc, -1);
}

bool ShownDisplays::at(POINT point) const {
  return std::any_of(shown_.begin(), shown_.end(), [point](const Shown& shown) {
    const RECT box = rectOf(shown.box);
    return PtInRect(&box, point) != FALSE;
  });
}

ShownDisplays::Shown* ShownDisplays::find(DisplayKind kind) {
  const auto found = std::find_if(shown_.begin(), shown_.end(), [kind](const Shown& s) { return s.kind == kind; });
  return found == shown_.end() ? nullptr : &*found;
}

}  // namespace vorl
