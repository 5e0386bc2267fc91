// The displays the saver window shows: each one's picture in device pixels at its place, in stacking order.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/display_table.h"
#include "core/drawing.h"
#include "win32/gdi_picture.h"

namespace vorl {

class PictureStore;

// The saver window paints the displays itself: under Wine, moving a child window takes a round
// of window messages and server requests on every step, at 100 steps a second some 6 % of a core
// against 1 % for copying the picture to its new place (bench/README.md). Each change returns the
// part of the window it changed, in the window's client coordinates, for paint to show.
class ShownDisplays {
 public:
  // Black, at the box, in front of the displays shown before it; a display of the kind shown
  // before is replaced.
  RECT show(DisplayKind kind, const PixelRect& box);
  RECT hide(DisplayKind kind);
  RECT move(DisplayKind kind, PixelPoint topLeft);
  // Renders the commands inside area (device pixels of the display) onto what it showed. A
  // drawing with a repeat key is kept by that key and shown again from there when the key comes
  // back (see Display::repeatKey): the logo's frames are rendered once each.
  RECT draw(DisplayKind kind, const PixelRect& area, const DrawList& list, std::optional<int> repeatKey,
            const PictureStore& pictures);
  void clear() { shown_.clear(); }

  // Paints the part of the window: black where no display lies, the displays over it from the
  // back to the front.
  void paint(HDC dc, const RECT& part) const;
  // Whether a display lies at the point of the window.
  bool at(POINT point) const;

 private:
  struct Shown {
    DisplayKind kind;
    PixelRect box;
    std::unique_ptr<GdiPicture> picture;              // what drawings without a key render into
    std::map<int, std::unique_ptr<GdiPicture>> kept;  // the drawings with a key, by key
    const GdiPicture* showing = nullptr;              // one of the two
  };
  Shown* find(DisplayKind kind);

  std::vector<Shown> shown_;  // in stacking order, the front last
};

}  // namespace vorl
