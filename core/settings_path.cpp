#include "core/settings_path.h"

#include "core/platform/user_folders.h"

namespace vorl {

std::filesystem::path xdgConfigFolder(const char* xdgConfigHome, const std::filesystem::path& home) {
  if (xdgConfigHome && xdgConfigHome[0] == '/') return std::filesystem::path(xdgConfigHome);
  return home / ".config";
}

std::filesystem::path appDataFolder(const std::filesystem::path& appData) { return appData / "Vorl"; }

std::filesystem::path settingsPath() {
#ifdef _WIN32
  const std::filesystem::path folder = appDataFolder(platform::environmentPath("APPDATA"));
#else
  const std::string xdg = platform::environmentPath("XDG_CONFIG_HOME").string();
  const std::filesystem::path folder = xdgConfigFolder(xdg.empty() ? nullptr : xdg.c_str(), platform::homeFolder());
#endif
  return folder / kSettingsFileName;
}

}  // namespace vorl
