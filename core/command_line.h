// The command-line dispatch: which kind of run the argument text asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorl {

enum class RunKind {
  Configure,  // "/c": the setup dialog
  Saver,      // "/s": the full-screen saver
  Watch,      // "--watch [SECONDS]": stay in the session and run the saver after that long idle
  BadWatch,   // "--watch" with a wait that is not a whole number of seconds in range: a message
  End,        // anything else: end at once, silently
};

// The longest wait the watcher takes on its command line: a day.
inline constexpr std::uint32_t kLongestWatchSeconds = 86400;

// The run and, for a saver run into a window made by someone else, that window's X id.
struct Run {
  RunKind kind = RunKind::End;
  std::optional<std::uint32_t> window;
  // For a watch run, the wait in seconds when the command line gives one.
  std::optional<std::uint32_t> watchSeconds;
  friend bool operator==(const Run&, const Run&) = default;
};

// The arguments after the program's name, joined with one blank, untrimmed.
std::string argumentText(int argc, const char* const* argv);

// Compares the whole text exactly, case and blanks significant: "/c" and "/s". Besides them,
// xscreensaver's settings program runs its preview by appending "--window-id 0x<hex id>" to the
// saver's command, which is "/s" or nothing: "/s --window-id 0x2A00007" and
// "--window-id 0x2A00007" are saver runs into that window, and only with a nonzero id in exactly
// that form. On Linux the watcher is the one more: "--watch" alone, or "--watch" and a blank and
// a whole number of seconds from 1 to kLongestWatchSeconds in decimal digits; "--watch" followed
// by anything else is a BadWatch. Everything else ends.
Run dispatch(std::string_view text);

}  // namespace vorl
