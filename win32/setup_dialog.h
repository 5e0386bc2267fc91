// The setup dialog on Windows: the mode and the custom picture's path, loaded and saved.
#pragma once

#include <windows.h>

#include "core/settings_file.h"

namespace vorl {

// Shows the dialog, owned by owner (may be null), until the user closes it. "Exit" saves; a
// refused save keeps it open; closing it any other way saves nothing. Throws Failure.
void runSetupDialog(SettingsFile& settings, HWND owner);

}  // namespace vorl
