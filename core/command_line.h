// The command-line dispatch: which kind of run the argument text asks for.
#pragma once

#include <string>
#include <string_view>

namespace vorl {

enum class RunKind {
  Configure,  // "/c": the setup dialog
  Saver,      // "/s": the full-screen saver
  End,        // anything else: end at once, silently
};

// The arguments after the program's name, joined with one blank, untrimmed.
std::string argumentText(int argc, const char* const* argv);

// Compares the whole text exactly, case and blanks significant.
RunKind dispatch(std::string_view text);

}  // namespace vorl
