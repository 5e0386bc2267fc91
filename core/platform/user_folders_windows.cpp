#include "core/platform/user_folders.h"

#include <windows.h>

#include <string>

#include "core/settings_path.h"

namespace vorl::platform {

std::filesystem::path settingsFolder() {
  std::wstring value(MAX_PATH, L'\0');
  DWORD length = GetEnvironmentVariableW(L"APPDATA", value.data(), static_cast<DWORD>(value.size()));
  if (length > value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableW(L"APPDATA", value.data(), length);
  }
  value.resize(length);
  return appDataFolder(std::filesystem::path(value));
}

}  // namespace vorl::platform
