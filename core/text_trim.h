// Trimming blanks off the ends of a text.
#pragma once

#include <string_view>

namespace vorl {

// Blanks are spaces and tabs unless the caller names others.
inline constexpr std::string_view kBlanks = " \t";

// The text without the given characters at its end.
inline std::string_view trimEnd(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t end = text.find_last_not_of(blanks);
  return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

// The text without the given characters at either end.
inline std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view() : trimEnd(text.substr(first), blanks);
}

}  // namespace vorl
