/*
 * Picks the configuration folder from the environment, with the password database as the last
 * source for the home folder, and neither opens nor creates anything.
 */
#include "app/settings_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vorl {
namespace {

constexpr const char* kSettingsFileName = "VORL.INI";

std::filesystem::path HomeFromPasswordDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // The entry's strings lie in buffer, so pw_dir has to be copied into the path before returning.
  // A user without an entry gives 0 but leaves found null.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

}  // namespace

std::filesystem::path SettingsPathFor(const char* xdgConfigHome, const char* home) {
  if (xdgConfigHome && xdgConfigHome[0] == '/') return std::filesystem::path(xdgConfigHome) / kSettingsFileName;
  const std::filesystem::path homeFolder = (home && home[0]) ? std::filesystem::path(home) : HomeFromPasswordDatabase();
  return homeFolder / ".config" / kSettingsFileName;
}

std::filesystem::path SettingsPath() {
  return SettingsPathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace vorl
