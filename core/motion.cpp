#include "core/motion.h"

#include <algorithm>

namespace vorl {

void motionTick(MotionState& s, float windowHeightTwips, float windowWidthTwips, RandomSource& random) {
  if (s.top <= 0) s.stepTop = kMaxStep * random.next();
  if (s.left <= 0) s.stepLeft = kMaxStep * random.next();
  // The upper-edge tests come second, so in a window lower than the margin they decide.
  if (s.top >= windowHeightTwips - kVerticalMargin) s.stepTop = -kMaxStep * random.next();
  if (s.left >= std::min(windowHeightTwips, windowWidthTwips)) s.stepLeft = -kMaxStep * random.next();
  s.top += s.stepTop;
  s.left += s.stepLeft;
}

long long motionStepsDue(long long elapsedMs, long long stepsMade) {
  const long long due = elapsedMs / kMotionIntervalMs - stepsMade;
  return due > 0 ? due : 0;
}

}  // namespace vorl
