/*
 * The direction is set after each step, so neither end frame shows twice running.
 */
#include "core/logo_sequence.h"

namespace vorl {

int logoTick(LogoState& s) {
  const int shown = s.frame;
  s.frame = static_cast<std::int16_t>(s.reverse ? s.frame - 1 : s.frame + 1);
  if (s.frame >= kLogoFrames - 1) s.reverse = true;
  if (s.frame <= 0) s.reverse = false;
  return shown;
}

}  // namespace vorl
