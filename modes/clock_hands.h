// The geometry and redraw rule shared by both clocks: the time of day as three hand strokes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/time_of_day.h"

namespace vorl {

// The hand constants, in user units of a clock surface.
inline constexpr double HourLength = 0.9;
inline constexpr double MinuteLength = 1.25;
inline constexpr double SecondLength = 1.75;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette; the clocks use 0 black, 7 light grey, 8 dark grey, 12 light red.
Rgb PaletteColor(int number);

struct ClockTime {
  std::int16_t ClockHour = 0;    // 0 to 23, never reduced to 0 to 11
  std::int16_t ClockMinute = 0;
  std::int16_t ClockSecond = 0;
};

struct UserPoint {
  float x = 0, y = 0;  // single precision, y grows downwards
};

struct HandEnds {
  UserPoint minute, hour, second;
};

HandEnds ComputeHandEnds(const ClockTime& time);

// One clock's drawing values: the surface's line widths in pixels and its palette numbers.
struct ClockStyle {
  int firstWidth = 0;
  int minuteColor = 0;
  int hourColor = 0;
  int secondWidth = 0;
  int secondColor = 0;
};

struct HandStroke {
  UserPoint to;  // every hand starts at (0, 0)
  int width = 0;
  Rgb color;
};

// The three strokes in drawing order: minute, hour, then second hand on top.
std::array<HandStroke, 3> HandStrokes(const ClockTime& time, const ClockStyle& style);

// The once-per-second rule. When the second differs from the one in the clock's slot, stores it
// and returns the time to draw; otherwise returns nothing and nothing is to be drawn.
std::optional<ClockTime> ClockTickDue(std::int16_t& slot, const TimeOfDay& now);

}  // namespace vorl
