/*
 * Lookups by linear search over the constant table; the returned rows are the table's own, so they
 * stay valid throughout the run.
 */
#include "core/display_table.h"

#include <algorithm>

namespace vorl {

const DisplayRow& displayRow(DisplayKind kind) {
  // Dereferenced unchecked: every DisplayKind needs a row in the table.
  return *std::find_if(kDisplayTable.begin(), kDisplayTable.end(),
                       [kind](const DisplayRow& row) { return row.kind == kind; });
}

PixelSize displaySize(DisplayKind kind) {
  const TwipsRect& box = displayRow(kind).box;
  return {twipsToPixels(box.width), twipsToPixels(box.height)};
}

const DisplayRow* displayForModeCode(std::string_view code) {
  for (const DisplayRow& row : kDisplayTable)
    if (code == row.modeCode) return &row;
  return nullptr;
}

std::optional<DisplayKind> focusedDisplay(std::span<const DisplayKind> shown) {
  std::optional<DisplayKind> focused;
  // The lowest place wins whatever the order given: Logo (16), then CustomPicture (15), yields
  // CustomPicture.
  for (const DisplayKind kind : shown)
    if (!focused || displayRow(kind).focusPlace < displayRow(*focused).focusPlace) focused = kind;
  return focused;
}

}  // namespace vorl
