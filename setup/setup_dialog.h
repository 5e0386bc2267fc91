// The setup dialog: previews, the mode choice and the picture path, saved on "Exit".
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/settings_file.h"

namespace vorl {

// Creates the dialog, runs its load step (centres it and reads the settings; a settings failure
// is thrown, not trapped) and shows it modeless. Closing it in any way calls endProgram.
std::unique_ptr<QWidget> ShowSetup(SettingsFile& settings, std::function<void()> endProgram);

}  // namespace vorl
