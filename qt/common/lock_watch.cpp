#include "qt/common/lock_watch.h"

#include <QDBusConnection>

namespace vorl {

LockWatch::LockWatch(QObject* parent) : QObject(parent) {
  connect(&logind_, &LogindSession::lockRequested, this, &LockWatch::locked);
  // From whoever speaks for the desktop's screen saver there, on any of the paths it is known by
  // (kwin sends it on /ScreenSaver and on /org/freedesktop/ScreenSaver).
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected())
    bus.connect(QString(), QString(), QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"),
                this, SLOT(screenSaverActive(bool)));
}

void LockWatch::screenSaverActive(bool active) {
  if (active) emit locked();
}

}  // namespace vorl
