// Where the settings file lives: VORL.INI in the user's configuration folder.
#pragma once

#include <filesystem>

namespace vorl {

inline constexpr const char* kSettingsFileName = "VORL.INI";

// The XDG rule: $XDG_CONFIG_HOME when it is set to an absolute path, else home/.config.
// xdgConfigHome may be null (unset).
std::filesystem::path xdgConfigFolder(const char* xdgConfigHome, const std::filesystem::path& home);

// The folder under %APPDATA% that the program's settings live in.
std::filesystem::path appDataFolder(const std::filesystem::path& appData);

// The settings file for this process's environment.
std::filesystem::path settingsPath();

}  // namespace vorl
