// The saver start's reading of the settings, and the defaults it writes when they cannot be read.
#pragma once

#include <string>

#include "core/display_table.h"
#include "core/settings_file.h"

namespace vorl {

// What the settings ask a saver run to show.
struct SaverChoice {
  DisplayKind display = nullptr;  // nothing for a mode code of no display
  std::string picturePath;        // the custom picture's path, trailing blanks removed
};

// One pass over the file: checkExists, open, readRecord of the picture record and of the mode
// record, close. Throws the settings file's failures.
SaverChoice readSaverChoice(SettingsFile& settings);

// The fallback's write: close whatever is open, open, the default mode and picture, close.
void writeDefaults(SettingsFile& settings);

}  // namespace vorl
