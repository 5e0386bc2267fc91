#include "core/windows_command_line.h"

#include <cctype>

#include "core/text_trim.h"

namespace vorl {
namespace {

// A window handle in decimal, as the system writes it; nothing for any other text.
std::optional<std::uint64_t> windowNumber(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// What follows a switch letter: nothing, or ":" or blanks and then the window number.
std::optional<std::optional<std::uint64_t>> windowArgument(std::string_view rest) {
  if (rest.empty()) return std::optional<std::uint64_t>{};
  if (rest.front() != ':' && rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
  const std::optional<std::uint64_t> number = windowNumber(trimmed(rest.substr(1)));
  if (!number) return std::nullopt;
  return number;
}

}  // namespace

WindowsRun dispatchWindows(std::string_view arguments) {
  const std::string_view text = trimmed(arguments);
  if (text.empty()) return {WindowsRunKind::Configure, std::nullopt};
  if (text.size() < 2 || (text[0] != '/' && text[0] != '-')) return {};
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
  const std::optional<std::optional<std::uint64_t>> window = windowArgument(text.substr(2));
  if (!window) return {};
  if (letter == 's' && !*window) return {WindowsRunKind::Saver, std::nullopt};
  if (letter == 'c') return {WindowsRunKind::Configure, *window};
  if (letter == 'p' && *window) return {WindowsRunKind::Preview, *window};
  return {};
}

}  // namespace vorl
