/*
 * Writes out buffered stdio output, then exits without running destructors or atexit handlers.
 */
#include "app/end_program.h"

#include <cstdio>
#include <cstdlib>

namespace vorl {

void EndProgram() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace vorl
