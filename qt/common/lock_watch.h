// The desktop's ways of saying, during a saver run, that the session is being locked.
#pragma once

#include <QObject>

#include "qt/common/logind_session.h"

namespace vorl {

// Gathers what the desktop tells any client about a lock: logind's lock request for this
// session and its LockedHint (GNOME, KDE, xss-lock and swayidle's lock hook all go through
// logind), and the desktop's screen-saver service turning active (org.freedesktop.ScreenSaver's
// ActiveChanged on the session bus: kwin's lock screen). Nothing is waited for; a bus that cannot
// be reached tells nothing.
class LockWatch final : public QObject {
  Q_OBJECT
 public:
  explicit LockWatch(QObject* parent = nullptr);

 signals:
  // A lock has come, or was asked for; it may come more than once.
  void locked();

 private slots:
  void screenSaverActive(bool active);

 private:
  LogindSession logind_;
};

}  // namespace vorl
