/*
 * Flushes all C output streams first, since _Exit may not.
 */
#include "core/end_program.h"

#include <cstdio>
#include <cstdlib>

namespace vorl {

void endProgram() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace vorl
