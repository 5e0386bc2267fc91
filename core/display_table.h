// The table of the saver's displays: every display's row, in the order of their mode codes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/display_row.h"

namespace vorl {

// Every display, in the order of their mode codes, which is also the order of the setup dialog's
// options.
std::span<const DisplayKind> displays();

// The display's place in displays(), for a front end that needs a small number for it.
std::size_t displayIndex(DisplayKind kind);

// The display at the place in displays(); nothing past the end.
DisplayKind displayAt(std::size_t index);

// Orders displays as the table lists them, so that a walk over a map of displays does not depend
// on where the rows lie in memory.
struct InTableOrder {
  bool operator()(DisplayKind a, DisplayKind b) const { return displayIndex(a) < displayIndex(b); }
};

// The display whose mode code equals the text exactly, case and blanks significant.
DisplayKind displayForModeCode(std::string_view code);

// Of the shown displays, the one that holds the keyboard focus: the first in the focus order;
// nothing when none is shown.
DisplayKind focusedDisplay(std::span<const DisplayKind> shown);

}  // namespace vorl
