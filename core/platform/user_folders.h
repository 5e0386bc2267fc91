// What the system says of where this user's files live: the environment and the home folder.
#pragma once

#include <filesystem>

namespace vorl::platform {

// A variable of this process's environment as a path (read as UTF-16 on Windows); empty when it
// is unset.
std::filesystem::path environmentPath(const char* name);

// The user's home folder: HOME, or the account's home when HOME is unset or empty (USERPROFILE
// on Windows).
std::filesystem::path homeFolder();

// Where the system has programs keep a user's settings: in the roaming application-data folder
// (Windows), or by the XDG base-directory rule.
enum class SettingsConvention { AppData, Xdg };
SettingsConvention settingsConvention();

}  // namespace vorl::platform
