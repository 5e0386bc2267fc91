// Centring a window on the screen, in twips.
#pragma once

namespace vorl {

// The left (or top) edge that centres a window of the outer size on the screen: (screen − window)
// / 2, computed in single precision and not rounded; the window system takes it as it is.
inline float centredEdge(float screenTwips, float windowTwips) { return (screenTwips - windowTwips) / 2.0f; }

}  // namespace vorl
