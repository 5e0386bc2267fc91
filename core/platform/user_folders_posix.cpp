#include "core/platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/settings_path.h"

namespace vorl::platform {
namespace {

// The home folder of the account, for a process started without HOME.
std::filesystem::path accountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

}  // namespace

std::filesystem::path settingsFolder() {
  const char* home = std::getenv("HOME");
  return xdgConfigFolder(std::getenv("XDG_CONFIG_HOME"), home && home[0] ? std::filesystem::path(home) : accountHome());
}

}  // namespace vorl::platform
