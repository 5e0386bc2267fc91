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

// Turns back at the edges with fresh random speeds, then advances. The horizontal range is
// bounded by the window's height, or by its width when that is smaller (a portrait screen), so
// that the display never drifts off the screen; it takes nothing from the display's size.
void motionTick(MotionState& state, float windowHeightTwips, float windowWidthTwips, RandomSource& random);

// A hidden window makes its motion steps in batches: after elapsedMs of hiding, with stepsMade
// already made, the number of steps that have fallen due since (never negative).
long long motionStepsDue(long long elapsedMs, long long stepsMade);

}  // namespace vorl
