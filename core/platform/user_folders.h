// Where this user's settings live on this platform.
#pragma once

#include <filesystem>

namespace vorl::platform {

// The folder of the settings file, from this process's environment: the XDG configuration
// folder on Linux, %APPDATA%\Vorl on Windows.
std::filesystem::path settingsFolder();

}  // namespace vorl::platform
