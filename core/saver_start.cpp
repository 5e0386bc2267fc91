#include "core/saver_start.h"

#include "core/settings_lock.h"

namespace vorl {

std::string trimTrailingSpaces(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

void startPass(SettingsFile& settings, SaverDisplays& displays) {
  const SettingsLock lock(settings, SettingsLock::Use::Read);
  settings.checkExists();
  settings.open();
  const std::string path = settings.readRecord(kPictureRecord);
  const std::string code = settings.readRecord(kModeRecord);
  if (code == "1") {
    displays.showAnalogClock();
  } else if (code == "2") {
    displays.showLipsClock();
  } else if (code == "3") {
    displays.showLogo();
  } else if (code == "4") {
    displays.showCustomPicture();
    displays.loadCustomPicture(trimTrailingSpaces(path));
  }
  settings.close();
}

void startSaver(SettingsFile& settings, SaverDisplays& displays) {
  try {
    startPass(settings, displays);
    return;
  } catch (const SettingsError& error) {
    // A file that another program holds locked is not damaged: writing the defaults over it
    // once that program lets go would lose what it saved. The failure goes to the caller.
    if (error.kind() == SettingsFailure::Locked) throw;
  } catch (const Failure&) {
    // Fall through to the defaults. What the first pass already showed stays shown.
  }
  {
    const SettingsLock lock(settings, SettingsLock::Use::Write);
    settings.close();
    settings.open();
    settings.writeRecord(kModeRecord, kDefaultMode);
    settings.writeRecord(kPictureRecord, kDefaultPicture);
    settings.close();
  }
  startPass(settings, displays);
}

}  // namespace vorl
