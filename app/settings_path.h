// Where the settings file lives: VORL.INI in the user's configuration folder.
#pragma once

#include <filesystem>

namespace vorl {

// The XDG rule: $XDG_CONFIG_HOME when it is set to an absolute path, else $HOME/.config.
// Either argument may be null (unset).
std::filesystem::path SettingsPathFor(const char* xdgConfigHome, const char* home);

// The path for this process's environment.
std::filesystem::path SettingsPath();

}  // namespace vorl
