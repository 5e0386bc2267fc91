// The bouncing motion: one tick of the shared display position, as a function of state, height and chance.
#pragma once

#include "saver/random_source.h"

namespace vorl {

// Twips, single precision, all starting at 0 and never reset.
struct MotionState {
  float PosTop = 0;
  float PosLeft = 0;
  float StepTop = 0;   // positive moves down
  float StepLeft = 0;  // positive moves right
};

inline constexpr float kMaxStep = 10;           // twips per tick
inline constexpr float kVerticalMargin = 3015;  // twips, the same for every display
inline constexpr int kMotionIntervalMs = 10;

// Turns back at the edges with fresh random speeds, then advances. The horizontal range is
// bounded by the window's height, not its width, and takes nothing from the display's size.
void MotionTick(MotionState& state, float windowHeightTwips, RandomSource& random);

}  // namespace vorl
