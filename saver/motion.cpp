#include "saver/motion.h"

namespace vorl {

void MotionTick(MotionState& s, float windowHeightTwips, RandomSource& random) {
  if (s.PosTop <= 0) s.StepTop = kMaxStep * random.Next();
  if (s.PosLeft <= 0) s.StepLeft = kMaxStep * random.Next();
  // The upper-edge tests come second, so in a window lower than the margin they decide.
  if (s.PosTop >= windowHeightTwips - kVerticalMargin) s.StepTop = -kMaxStep * random.Next();
  if (s.PosLeft >= windowHeightTwips) s.StepLeft = -kMaxStep * random.Next();
  s.PosTop += s.StepTop;
  s.PosLeft += s.StepLeft;
}

}  // namespace vorl
