#include "core/clock_hands.h"

#include <cmath>
#include <numbers>

namespace vorl {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kQuarterTurn = kTwoPi / 4;

UserPoint handEnd(double length, double angle) {
  return {static_cast<float>(length * std::cos(angle)), static_cast<float>(length * std::sin(angle))};
}

}  // namespace

HandEnds handEnds(const ClockTime& t) {
  // The fractional values are single precision, the angles double, as the clocks always drew them.
  const float hourValue = static_cast<float>(t.hour) + static_cast<float>(t.minute) / 60.0f;
  const float minuteValue = static_cast<float>(t.minute) + static_cast<float>(t.second) / 60.0f;
  const double secondValue = t.second;
  const double hourAngle = hourValue * kTwoPi / 12 - kQuarterTurn;
  const double minuteAngle = minuteValue * kTwoPi / 60 - kQuarterTurn;
  const double secondAngle = secondValue * kTwoPi / 60 - kQuarterTurn;
  return {handEnd(kMinuteLength, minuteAngle), handEnd(kHourLength, hourAngle), handEnd(kSecondLength, secondAngle)};
}

std::array<HandStroke, 3> handStrokes(const ClockTime& time, const ClockStyle& s) {
  const HandEnds ends = handEnds(time);
  return {{
      {ends.minute, s.handWidth, paletteColour(s.minuteColour)},
      {ends.hour, s.handWidth, paletteColour(s.hourColour)},
      {ends.second, s.secondWidth, paletteColour(s.secondColour)},
  }};
}

void drawHands(DrawList& out, const RectF& face, double halfExtent, const ClockTime& time, const ClockStyle& style,
               double ratio) {
  // Each axis is fitted on its own, so on a surface wider than it is tall the same hand is longer
  // across than up and down; the line widths stay in pixels whatever that scale.
  const PointF centre{face.left + face.width / 2, face.top + face.height / 2};
  const double unitX = face.width / (2 * halfExtent), unitY = face.height / (2 * halfExtent);
  for (const HandStroke& stroke : handStrokes(time, style))
    out.push_back(DrawLine{
        centre, {centre.x + stroke.to.x * unitX, centre.y + stroke.to.y * unitY}, stroke.width * ratio, stroke.colour});
}

ClockTime clockStart(std::int16_t& slot, const TimeOfDay& now) {
  slot = static_cast<std::int16_t>(now.second);
  // The hands are taken from the same reading as the second, so they always agree with it.
  return ClockTime{static_cast<std::int16_t>(now.hour), static_cast<std::int16_t>(now.minute),
                   static_cast<std::int16_t>(now.second)};
}

std::optional<ClockTime> clockTickDue(std::int16_t& slot, const TimeOfDay& now) {
  if (now.second == slot) return std::nullopt;
  return clockStart(slot, now);
}

std::chrono::milliseconds untilClockTick(const TimeOfDay& now) {
  return std::chrono::milliseconds(1000 - now.millisecond) + kClockTickMargin;
}

}  // namespace vorl
