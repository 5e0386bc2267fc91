/*
 * Finds paths in the process's environment, with the account database and then "/" as fallbacks
 * for the home folder.
 */
#include "core/platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vorl::platform {

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0]) return home;
  // The home folder of the account, for a process started without HOME.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry also gives 0, so found is checked too. Its strings lie in buffer,
  // which must outlive the copy into the path.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

SettingsConvention settingsConvention() { return SettingsConvention::Xdg; }

}  // namespace vorl::platform
