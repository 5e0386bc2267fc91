// Settings of an older installation, kept in the Windows folder, carried over once.
#pragma once

#include <filesystem>

namespace vorl {

// When the settings file does not exist and %WINDIR%\VORL.INI does, copies its bytes there.
void importOlderSettings(const std::filesystem::path& settingsFile);

}  // namespace vorl
