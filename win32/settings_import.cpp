#include "win32/settings_import.h"

#include <windows.h>

#include "core/platform/file.h"
#include "core/settings_path.h"

namespace vorl {

void importOlderSettings(const std::filesystem::path& settingsFile) {
  std::error_code error;
  if (std::filesystem::exists(settingsFile, error) || error) return;
  wchar_t windows[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const std::filesystem::path older = std::filesystem::path(windows) / kSettingsFileName;
  if (!std::filesystem::is_regular_file(older, error)) return;
  if (platform::makeFolders(settingsFile.parent_path())) return;
  // A failed copy leaves the defaults to the saver start, as for a first run.
  std::filesystem::copy_file(older, settingsFile, std::filesystem::copy_options::skip_existing, error);
}

}  // namespace vorl
