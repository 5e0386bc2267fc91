/*
 * Tells the settings file which lock to take when next opened, and releases it when the sequence
 * ends.
 */
#include "core/settings_lock.h"

namespace vorl {

SettingsLock::SettingsLock(SettingsFile& settings, Use use) : settings_(settings) {
  settings_.lock_.release();
  settings_.sequence_ = use == Use::Read ? platform::LockKind::Shared : platform::LockKind::Exclusive;
}

SettingsLock::~SettingsLock() {
  settings_.sequence_.reset();
  settings_.lock_.release();
}

}  // namespace vorl
