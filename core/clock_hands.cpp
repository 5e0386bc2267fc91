#include "core/clock_hands.h"

#include <cmath>

namespace vorl {
namespace {

const double TwoPi = 8 * std::atan(1.0);
const double QuarterTurn = TwoPi / 4;

UserPoint HandEnd(double length, double angle) {
  return {static_cast<float>(length * std::cos(angle)), static_cast<float>(length * std::sin(angle))};
}

}  // namespace

Rgb paletteColor(int number) {
  static constexpr std::array<Rgb, 16> kPalette{{
      {0, 0, 0},
      {0, 0, 128},
      {0, 128, 0},
      {0, 128, 128},
      {128, 0, 0},
      {128, 0, 128},
      {128, 128, 0},
      {192, 192, 192},
      {128, 128, 128},
      {0, 0, 255},
      {0, 255, 0},
      {0, 255, 255},
      {255, 0, 0},
      {255, 0, 255},
      {255, 255, 0},
      {255, 255, 255},
  }};
  return kPalette[static_cast<std::size_t>(number) & 15];
}

HandEnds handEnds(const ClockTime& t) {
  // The fractional values are single precision, the angles double, as the clocks always drew them.
  const float hourValue = static_cast<float>(t.hour) + static_cast<float>(t.minute) / 60.0f;
  const float minuteValue = static_cast<float>(t.minute) + static_cast<float>(t.second) / 60.0f;
  const double secondValue = t.second;
  const double hourAngle = hourValue * TwoPi / 12 - QuarterTurn;
  const double minuteAngle = minuteValue * TwoPi / 60 - QuarterTurn;
  const double secondAngle = secondValue * TwoPi / 60 - QuarterTurn;
  return {HandEnd(kMinuteLength, minuteAngle), HandEnd(kHourLength, hourAngle), HandEnd(kSecondLength, secondAngle)};
}

std::array<HandStroke, 3> handStrokes(const ClockTime& time, const ClockStyle& s) {
  const HandEnds ends = handEnds(time);
  return {{
      {ends.minute, s.handWidth, paletteColor(s.minuteColor)},
      {ends.hour, s.handWidth, paletteColor(s.hourColor)},
      {ends.second, s.secondWidth, paletteColor(s.secondColor)},
  }};
}

std::optional<ClockTime> clockTickDue(std::int16_t& slot, const TimeOfDay& now) {
  if (now.second == slot) return std::nullopt;
  slot = static_cast<std::int16_t>(now.second);
  // The hands are taken from the same reading as the second, so they always agree with it.
  return ClockTime{static_cast<std::int16_t>(now.hour), static_cast<std::int16_t>(now.minute),
                   static_cast<std::int16_t>(now.second)};
}

std::chrono::milliseconds untilClockTick(const TimeOfDay& now) {
  return std::chrono::milliseconds(1000 - now.millisecond) + kClockTickMargin;
}

}  // namespace vorl
