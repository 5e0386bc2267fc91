/*
 * Turns the program's arguments into a Run by exact text matching. argumentText joins them into
 * one string, and dispatch tests that against the fixed forms, handing a wait to watchWait and a
 * window id to windowOfSwitch. Both helpers return nothing on malformed input, which dispatch
 * turns into BadWatch for a wait and End for a window.
 */
#include "core/command_line.h"

#include "core/window_id.h"

namespace vorl {
namespace {

constexpr std::string_view kWindowSwitch = "--window-id ";

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The id as xscreensaver writes it ("0x%X"): the prefix and at least one hexadecimal digit,
// nothing before or after.
std::optional<std::uint32_t> windowOfSwitch(std::string_view text) {
  if (!text.starts_with(kWindowSwitch)) return std::nullopt;
  const std::string_view id = text.substr(kWindowSwitch.size());
  // Three characters are the least that hold a digit after "0x"; a bare "0x" would otherwise pass
  // the loop below.
  if (id.size() < 3 || id[0] != '0' || id[1] != 'x') return std::nullopt;
  for (const char c : id.substr(2))
    if (!isHexDigit(c)) return std::nullopt;
  return parseWindowId(id);
}

constexpr std::string_view kWatchSwitch = "--watch";

// The wait of "--watch SECONDS": decimal digits only, 1 to kLongestWatchSeconds.
std::optional<std::uint32_t> watchWait(std::string_view digits) {
  // Nine digits reach at most 999999999, which fits in 32 bits, so the sum cannot wrap before the
  // range check.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  std::uint32_t seconds = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    seconds = seconds * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (seconds < 1 || seconds > kLongestWatchSeconds) return std::nullopt;
  return seconds;
}

}  // namespace

std::string argumentText(int argc, const char* const* argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

Run dispatch(std::string_view text) {
  if (text == "/c") return {RunKind::Configure, std::nullopt, std::nullopt};
  if (text == "/s") return {RunKind::Saver, std::nullopt, std::nullopt};
  if (text == kWatchSwitch) return {RunKind::Watch, std::nullopt, std::nullopt};
  if (text.starts_with(kWatchSwitch) && text.size() > kWatchSwitch.size() && text[kWatchSwitch.size()] == ' ') {
    const auto seconds = watchWait(text.substr(kWatchSwitch.size() + 1));
    return {seconds ? RunKind::Watch : RunKind::BadWatch, std::nullopt, seconds};
  }
  // Dropping the prefix lets both window forms share one parse; "/s " before anything else still
  // ends.
  if (text.starts_with("/s ")) text.remove_prefix(3);
  if (const auto window = windowOfSwitch(text)) return {RunKind::Saver, window, std::nullopt};
  return {RunKind::End, std::nullopt, std::nullopt};
}

}  // namespace vorl
