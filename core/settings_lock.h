// One sequence of steps on the settings file (check, open, reads or writes, close) held locked against other programs.
#pragma once

#include "core/settings_file.h"

namespace vorl {

// Held for the whole of a sequence that opens, reads or writes and closes the settings file, so
// that another copy of the program (a saver starting while the dialog saves, two dialogs) never
// comes between its steps: a reader sees either the old pair of records or the new pair, never
// one of each. Readers share the lock, since they cannot tear what another reader sees; a writer
// holds it alone. The lock is taken on the file when a step first opens it, and so leaves every
// step's own outcome (a missing, empty, read-only or special file) as it was; it is released
// when the sequence ends, however it ends.
class SettingsLock {
 public:
  enum class Use { Read, Write };

  SettingsLock(SettingsFile& settings, Use use);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;

 private:
  SettingsFile& settings_;
};

}  // namespace vorl
