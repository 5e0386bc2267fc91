#include "core/motion.h"

#include <algorithm>

namespace vorl {

float rangeAcross(float windowHeightTwips, float windowWidthTwips, float displayWidthTwips) {
  const float fits = windowWidthTwips - displayWidthTwips - kMaxStep;
  return std::max(0.0f, std::min(windowHeightTwips, fits));
}

void motionTick(MotionState& s, float windowHeightTwips, float windowWidthTwips, float displayWidthTwips,
                RandomSource& random) {
  const float across = rangeAcross(windowHeightTwips, windowWidthTwips, displayWidthTwips);
  // Only a display too wide for the window; a window lower than the margin keeps its draws.
  const bool pinned = windowWidthTwips - displayWidthTwips - kMaxStep <= 0;
  if (s.top <= 0) s.stepTop = kMaxStep * random.next();
  if (!pinned && s.left <= 0) s.stepLeft = kMaxStep * random.next();
  // The upper-edge tests come second, so in a window lower than the margin they decide.
  if (s.top >= windowHeightTwips - kVerticalMargin) s.stepTop = -kMaxStep * random.next();
  if (!pinned && s.left >= across) s.stepLeft = -kMaxStep * random.next();
  if (pinned) {
    s.left = 0;
    s.stepLeft = 0;
  }
  s.top += s.stepTop;
  s.left += s.stepLeft;
}

long long motionStepsDue(long long elapsedMs, long long stepsMade) {
  const long long due = elapsedMs / kMotionIntervalMs - stepsMade;
  return due > 0 ? due : 0;
}

}  // namespace vorl
