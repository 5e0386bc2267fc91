/*
 * Reads environment variables through the wide-character API, so paths keep characters outside the
 * ANSI code page.
 */
#include "core/platform/user_folders.h"

#include <windows.h>

#include <string>

namespace vorl::platform {
namespace {

std::wstring wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

}  // namespace

std::filesystem::path environmentPath(const char* name) {
  const std::wstring variable = wide(name);
  std::wstring value(MAX_PATH, L'\0');
  DWORD length = GetEnvironmentVariableW(variable.c_str(), value.data(), static_cast<DWORD>(value.size()));
  // For a buffer too small, the returned length counts the terminating null, so it is the size for
  // the second read. An unset variable gives 0 and so an empty path.
  if (length > value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableW(variable.c_str(), value.data(), length);
  }
  value.resize(length);
  return std::filesystem::path(value);
}

std::filesystem::path homeFolder() { return environmentPath("USERPROFILE"); }

SettingsConvention settingsConvention() { return SettingsConvention::AppData; }

}  // namespace vorl::platform
