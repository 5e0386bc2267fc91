/*
 * Builds the settings file's path from the platform's convention, the environment and the home
 * folder.
 */
#include "core/settings_path.h"

#include "core/platform/user_folders.h"

namespace vorl {

std::filesystem::path xdgConfigFolder(const char* xdgConfigHome, const std::filesystem::path& home) {
  // With home /home/u, a relative "conf" is passed over and gives /home/u/.config.
  if (xdgConfigHome && xdgConfigHome[0] == '/') return std::filesystem::path(xdgConfigHome);
  return home / ".config";
}

std::filesystem::path appDataFolder(const std::filesystem::path& appData) { return appData / "Vorl"; }

std::filesystem::path settingsPath() {
  if (platform::settingsConvention() == platform::SettingsConvention::AppData)
    return appDataFolder(platform::environmentPath("APPDATA")) / kSettingsFileName;
  // Named so that the pointer from c_str() stays valid during the call below.
  const std::string xdg = platform::environmentPath("XDG_CONFIG_HOME").string();
  return xdgConfigFolder(xdg.empty() ? nullptr : xdg.c_str(), platform::homeFolder()) / kSettingsFileName;
}

}  // namespace vorl
