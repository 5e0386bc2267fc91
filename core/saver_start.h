// The start of a saver run: read the mode and picture path, show the chosen display, fall back once.
#pragma once

#include <string>

#include "core/settings_file.h"

namespace vorl {

// What the saver start switches on in the saver window.
class SaverDisplays {
 public:
  virtual ~SaverDisplays() = default;
  virtual void showAnalogClock() = 0;    // mode "1": face and dial, their timer on
  virtual void showLipsClock() = 0;      // mode "2"
  virtual void showLogo() = 0;           // mode "3"
  virtual void showCustomPicture() = 0;  // mode "4": the box is shown before its picture loads
  // Loads the picture at path into the box; the empty path gives the empty picture.
  // Throws Failure when the file is missing or no picture the loader reads.
  virtual void loadCustomPicture(const std::string& path) = 0;
};

// Removes trailing blanks only; leading ones stay.
std::string trimTrailingSpaces(std::string text);

// One pass: reads records 4 and 3 and shows the display of the mode code. Throws on failure.
void startPass(SettingsFile& settings, SaverDisplays& displays);

// The first pass, and on its failure the defaults written and a second pass. A failure of the
// fallback or of the second pass goes to the caller.
void startSaver(SettingsFile& settings, SaverDisplays& displays);

}  // namespace vorl
