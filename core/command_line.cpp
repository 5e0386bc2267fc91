#include "core/command_line.h"

namespace vorl {

std::string argumentText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

RunKind dispatch(std::string_view text) {
  if (text == "/c") return RunKind::Configure;
  if (text == "/s") return RunKind::Saver;
  return RunKind::End;
}

}  // namespace vorl
