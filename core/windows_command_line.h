// The command-line dispatch of the Windows build: the switches the system's screen-saver settings pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorl {

enum class WindowsRunKind {
  Saver,      // "/s" in either case
  Configure,  // "/c", "/c:<n>", "/c <n>" or no argument: the setup dialog
  Preview,    // "/p <n>": the display inside window n
  End,        // anything else: end at once, silently
};

struct WindowsRun {
  WindowsRunKind kind = WindowsRunKind::End;
  // The window given with /c or /p, as the number the system wrote; /c without one has none.
  std::optional<std::uint64_t> window;
  friend bool operator==(const WindowsRun&, const WindowsRun&) = default;
};

// Reads the arguments after the program's name (leading and trailing blanks ignored). Switches
// may start with "/" or "-" and are of either case, as the system and users write them.
WindowsRun dispatchWindows(std::string_view arguments);

}  // namespace vorl
