// Showing a failure that nothing trapped, then ending the program.
#pragma once

#include <string>

namespace vorl {

// Writes the message to standard error, shows it in an error message box and, once the box
// is dismissed, ends the process with status 1.
[[noreturn]] void reportFailureAndEnd(const std::string& message);

}  // namespace vorl
