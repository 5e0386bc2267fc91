// The geometry and redraw rule shared by both clocks: the time of day as three hand strokes.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "core/drawing.h"
#include "core/palette.h"
#include "core/time_of_day.h"

namespace vorl {

// The hand constants, in user units of a clock surface.
inline constexpr double kHourLength = 0.9;
inline constexpr double kMinuteLength = 1.25;
inline constexpr double kSecondLength = 1.75;

struct ClockTime {
  std::int16_t hour = 0;  // 0 to 23, never reduced to 0 to 11
  std::int16_t minute = 0;
  std::int16_t second = 0;
  friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

struct UserPoint {
  float x = 0, y = 0;  // single precision, y grows downwards
};

struct HandEnds {
  UserPoint minute, hour, second;
};

HandEnds handEnds(const ClockTime& time);

// One clock's drawing values: line widths in logical pixels and palette numbers.
struct ClockStyle {
  int handWidth = 0;  // minute and hour hand
  int minuteColour = 0;
  int hourColour = 0;
  int secondWidth = 0;
  int secondColour = 0;
};

struct HandStroke {
  UserPoint to;  // every hand starts at (0, 0)
  int width = 0;
  Rgb colour;
};

// The three strokes in drawing order: minute, hour, then second hand on top.
std::array<HandStroke, 3> handStrokes(const ClockTime& time, const ClockStyle& style);

// The three hands as lines on a clock surface whose user coordinates run from (-halfExtent,
// -halfExtent) at the top-left of face to (halfExtent, halfExtent) at its bottom-right, each axis
// fitted on its own; face is in device pixels, the widths are logical pixels at the ratio.
void drawHands(DrawList& out, const RectF& face, double halfExtent, const ClockTime& time, const ClockStyle& style,
               double ratio);

// A clock's first frame shows its hands for the time it starts at, whatever the second: stores
// that second in the slot and returns the time to draw.
ClockTime clockStart(std::int16_t& slot, const TimeOfDay& now);

// The once-per-second rule. When the second differs from the one in the clock's slot, stores it
// and returns the time to draw; otherwise returns nothing and nothing is to be drawn.
std::optional<ClockTime> clockTickDue(std::int16_t& slot, const TimeOfDay& now);

// A clock ticks just after each change of the wall-clock second, so that its hands show the new
// second at once. Timers fire a little early or late: a tick that still finds the old second
// draws nothing and is due again at once.
inline constexpr std::chrono::milliseconds kClockTickMargin{2};
std::chrono::milliseconds untilClockTick(const TimeOfDay& now);

}  // namespace vorl
