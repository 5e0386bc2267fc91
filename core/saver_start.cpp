#include "core/saver_start.h"

#include "core/settings_lock.h"
#include "core/text_trim.h"

namespace vorl {

SaverChoice readSaverChoice(SettingsFile& settings) {
  const SettingsLock lock(settings, SettingsLock::Use::Read);
  settings.checkExists();
  settings.open();
  const std::string path = settings.readRecord(kPictureRecord);
  const std::string code = settings.readRecord(kModeRecord);
  settings.close();
  // Only trailing spaces go: a path may begin with them.
  return {displayForModeCode(code), std::string(trimEnd(path, " "))};
}

void writeDefaults(SettingsFile& settings) {
  const SettingsLock lock(settings, SettingsLock::Use::Write);
  settings.close();
  settings.open();
  settings.writeRecord(kModeRecord, kDefaultMode);
  settings.writeRecord(kPictureRecord, kDefaultPicture);
  settings.close();
}

}  // namespace vorl
