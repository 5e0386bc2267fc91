/*
 * Takes the local time in one system call, so its fields agree.
 */
#include "core/platform/local_time.h"

#include <windows.h>

namespace vorl::platform {

LocalTime localTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace vorl::platform
