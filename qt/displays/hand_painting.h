// Drawing the three clock hands on a clock surface, in the surface's own user coordinates.
#pragma once

#include <QImage>

#include "core/clock_hands.h"

namespace vorl {

// Draws minute, hour and second hand from the surface's centre. The user coordinate system runs
// from (-halfExtent, -halfExtent) at the top-left corner to (halfExtent, halfExtent) at the
// bottom-right, each axis fitted on its own to the surface's pixel size; the line widths are in
// pixels whatever that scale. Parts of a hand beyond the surface's edge are cut off.
void paintHands(QImage& surface, double halfExtent, const ClockTime& time, const ClockStyle& style);

}  // namespace vorl
