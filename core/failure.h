// The program's failure: an exception whose message names what failed and where.
#pragma once

#include <stdexcept>
#include <string>

namespace vorl {

// Every failure of the settings file or of picture loading travels up as one of these until a
// handler traps it; an untrapped one is shown to the user and ends the program.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorl
