// The shape every display of the saver has: a small state machine that ticks and says what it shows.
#pragma once

#include <optional>

#include "core/drawing.h"
#include "core/time_of_day.h"
#include "core/twips.h"

namespace vorl {

// A display owns its state, pictures and style. tick(now) advances it and returns at once; draw
// says what it shows, whole, so that a front end can render it at any scale and any time. Its
// size is its box in the saver window's design; that box and when it ticks are in its row
// (core/display_row.h), which it defines beside it.
class Display {
 public:
  virtual ~Display() = default;

  // Called once, when the display is made for a run, before anything draws it: brings it to the
  // time it is first shown at.
  virtual void begin(const TimeOfDay& now) { static_cast<void>(now); }

  // Advances to now. Returns the part of the display that changed, in logical pixels of its
  // box, or nothing when it shows the same as before.
  virtual std::optional<PixelRect> tick(const TimeOfDay& now) = 0;

  // Appends what the display shows, in its layer order, in device pixels at the ratio.
  virtual void draw(DrawList& out, double ratio) const = 0;

  // For a display that shows one of a few pictures again and again: which one it shows now, so
  // that a front end may keep each one rendered and show it again without drawing it. Nothing
  // for a display whose picture does not come back.
  virtual std::optional<int> repeatKey() const { return std::nullopt; }
};

}  // namespace vorl
