// The start of a saver run: read the mode and picture path, show the chosen display, fall back once.
#pragma once

#include <string>

#include "app/settings_file.h"

namespace vorl {

// What the saver start switches on in the saver window.
class SaverDisplays {
 public:
  virtual ~SaverDisplays() = default;
  virtual void ShowAnalogClock() = 0;  // mode "1": face and dial, their timer on
  virtual void ShowLipsClock() = 0;    // mode "2"
  virtual void ShowLogo() = 0;         // mode "3"
  virtual void ShowCustomBox() = 0;    // mode "4": the box is shown before its picture loads
  // Loads the picture at path into the box; the empty path gives the empty picture.
  // Throws Failure when the file is missing or no picture the loader reads.
  virtual void LoadCustomPicture(const std::string& path) = 0;
};

// Removes trailing blanks only; leading ones stay.
std::string TrimTrailingSpaces(std::string text);

// One pass: reads records 4 and 3 and shows the display of the mode code. Throws on failure.
void StartPass(SettingsFile& settings, SaverDisplays& displays);

// The first pass, and on its failure the defaults written and a second pass. A failure of the
// fallback or of the second pass goes to the caller.
void StartSaver(SettingsFile& settings, SaverDisplays& displays);

}  // namespace vorl
