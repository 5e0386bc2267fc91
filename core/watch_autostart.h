// The watcher's entry in the person's XDG autostart folder: what the dialog's "Start after" row
// saves and loads, and where a watcher started without a wait takes its wait from.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/watch_rule.h"

namespace vorl {

inline constexpr const char* kWatchAutostartFileName = "vorl-watch.desktop";
inline constexpr int kWatchMinutesLeast = 1;
inline constexpr int kWatchMinutesMost = 99;

// The dialog's row: whether the saver starts by itself, and after how many minutes without input.
struct WatchChoice {
  bool on = false;
  int minutes = static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(kDefaultWatchWait).count());
  friend bool operator==(const WatchChoice&, const WatchChoice&) = default;
};

// $XDG_CONFIG_HOME/autostart/vorl-watch.desktop, by the same rule as the settings folder.
std::filesystem::path watchAutostartPath();

// The entry's text: a hidden application entry that runs `program --watch SECONDS`, the program's
// path quoted as desktop entries quote their command lines.
std::string watchAutostartEntry(const std::filesystem::path& program, std::chrono::seconds wait);

// The wait of an entry that runs the watcher: its command's seconds, or kDefaultWatchWait when it
// gives none; nothing when the entry runs no watcher, or is hidden or turned off (Hidden=true,
// X-GNOME-Autostart-enabled=false).
std::optional<std::chrono::seconds> autostartWait(std::string_view entry);

// The row for an entry's text, or for none: off, with the default minutes. A wait is shown in
// whole minutes, rounded, within the box's range.
WatchChoice watchChoiceOf(const std::optional<std::string>& entry);

// The entry's text, or nothing when there is no file (a file that cannot be read is a Failure).
std::optional<std::string> readWatchAutostart(const std::filesystem::path& entry);

// Writes the entry for the choice (on), or removes it (off); the file is replaced whole, never
// left half written. Throws a Failure naming the file.
void saveWatchChoice(const std::filesystem::path& entry, const WatchChoice& choice,
                     const std::filesystem::path& program);

std::chrono::seconds watchWaitOf(const WatchChoice& choice);

}  // namespace vorl
