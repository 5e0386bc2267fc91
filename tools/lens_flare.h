// Draws the light on the logo: the small glint of frame 0 and the star flare it grows into.
#pragma once

#include "core/logo_sequence.h"

class QPainter;

namespace vorl::tools {

// Number of logo frames; frame 0 carries only the glint, the last one the full flare.
using vorl::kLogoFrames;

// Where the light sits in frame 0 and in the last frame, in pixels from the top left.
inline constexpr double kGlintX = 268;
inline constexpr double kGlintY = 64;
inline constexpr double kFlareX = 275;
inline constexpr double kFlareY = 66;

// Adds the light of `frame` (0 to kLogoFrames - 1) on top of what `painter` has drawn.
void DrawLight(QPainter& painter, int frame);

}  // namespace vorl::tools
