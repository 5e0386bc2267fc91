/*
 * Turns two settings records into a display choice and a picture path, or overwrites both with
 * defaults.
 */
#include "core/saver_start.h"

#include "core/text_trim.h"

namespace vorl {

SaverChoice readSaverChoice(SettingsFile& settings) {
  // Must precede open, which would create a missing file whose records then read as empty texts.
  settings.checkExists();
  settings.open();
  const std::string path = settings.readRecord(kPictureRecord);
  const std::string code = settings.readRecord(kModeRecord);
  settings.close();
  // Only trailing spaces go: a path may begin with them.
  return {displayForModeCode(code), std::string(trimEnd(path, " "))};
}

void writeDefaults(SettingsFile& settings) {
  settings.close();
  settings.open();
  settings.writeRecord(kModeRecord, kDefaultMode);
  settings.writeRecord(kPictureRecord, kDefaultPicture);
  settings.close();
}

}  // namespace vorl
