/*
 * Returns the frame to show now, then steps LogoFrame, turning at 0 and at kLogoFrames - 1.
 */
#include "modes/logo_sequence.h"

namespace vorl {

int LogoTick(LogoState& s) {
  const int shown = s.LogoFrame;
  s.LogoFrame = static_cast<std::int16_t>(s.LogoReverse ? s.LogoFrame - 1 : s.LogoFrame + 1);
  if (s.LogoFrame >= kLogoFrames - 1) s.LogoReverse = true;
  if (s.LogoFrame <= 0) s.LogoReverse = false;
  return shown;
}

}  // namespace vorl
