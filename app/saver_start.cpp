/*
 * Turns the stored mode code into display calls, and tries once more on defaults it writes itself
 * when a pass throws Failure.
 */
#include "app/saver_start.h"

namespace vorl {

std::string TrimTrailingSpaces(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  // "a.bmp  " is cut from index 5; a text of blanks alone becomes empty.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

void StartPass(SettingsFile& settings, SaverDisplays& displays) {
  // Must come before OpenSettings, which would create a missing file and so hide its absence.
  settings.SettingsExist();
  settings.OpenSettings();
  // Both records are read before anything is shown. A code outside 1 to 4 shows nothing and is no
  // failure.
  const std::string path = settings.ReadRecord(PictureRecord);
  const std::string code = settings.ReadRecord(ModeRecord);
  if (code == "1") {
    displays.ShowAnalogClock();
  } else if (code == "2") {
    displays.ShowLipsClock();
  } else if (code == "3") {
    displays.ShowLogo();
  } else if (code == "4") {
    displays.ShowCustomBox();
    displays.LoadCustomPicture(TrimTrailingSpaces(path));
  }
  settings.CloseSettings();
}

void StartSaver(SettingsFile& settings, SaverDisplays& displays) {
  try {
    StartPass(settings, displays);
    return;
  } catch (const Failure&) {
    // Fall through to the defaults. What the first pass already showed stays shown.
  }
  settings.CloseSettings();
  settings.OpenSettings();
  settings.WriteRecord(ModeRecord, DefaultMode);
  settings.WriteRecord(PictureRecord, DefaultPicture);
  settings.CloseSettings();
  StartPass(settings, displays);
}

}  // namespace vorl
