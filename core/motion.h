// The bouncing motion: one tick of the shared display position, as a function of state, window size and chance.
#pragma once

#include "core/random_source.h"

namespace vorl {

// Twips, single precision, all starting at 0 and never reset.
struct MotionState {
  float top = 0;
  float left = 0;
  float stepTop = 0;   // positive moves down
  float stepLeft = 0;  // positive moves right
};

inline constexpr float kMaxStep = 10;           // twips per tick
inline constexpr float kVerticalMargin = 3015;  // twips, the same for every display
inline constexpr int kMotionIntervalMs = 10;

// The right end of the range across for a display of that width: the window's height, as on
// every wide screen, or less where the display would otherwise cross the right edge (portrait,
// 4:3 and 5:4 screens). It keeps one step from the edge, since the motion turns back only after
// it has reached the end. Never below 0.
float rangeAcross(float windowHeightTwips, float windowWidthTwips, float displayWidthTwips);

// Turns back at the edges with fresh random speeds, then advances. The range across is
// rangeAcross; a display too wide for the window stays at its left edge and draws nothing for it.
void motionTick(MotionState& state, float windowHeightTwips, float windowWidthTwips, float displayWidthTwips,
                RandomSource& random);

// A hidden window makes its motion steps in batches: after elapsedMs of hiding, with stepsMade
// already made, the number of steps that have fallen due since (never negative).
long long motionStepsDue(long long elapsedMs, long long stepsMade);

}  // namespace vorl
