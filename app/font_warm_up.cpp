/*
 * Detaches the thread at once, so nobody waits for FcInit or sees its result.
 */
#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace vorl {

void WarmUpFonts() {
  std::thread([] { FcInit(); }).detach();
}

}  // namespace vorl
