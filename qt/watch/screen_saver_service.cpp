/*
 * Answers other programs' screen saver calls on the session bus if the name was free at
 * construction; otherwise it exports nothing. Each Inhibit stores a hold under a new cookie, and a
 * hold leaves through drop(), reached from UnInhibit or from callerLeft. inhibitedChanged is
 * emitted when the set of holds stops being empty or becomes empty again, not for each hold.
 */
#include "qt/watch/screen_saver_service.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace vorl {
namespace {

const QString kName = QStringLiteral("org.freedesktop.ScreenSaver");

}  // namespace

ScreenSaverService::ScreenSaverService(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  const auto reply = bus.interface()->registerService(kName, QDBusConnectionInterface::DontQueueService,
                                                      QDBusConnectionInterface::DontAllowReplacement);
  owned_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
  if (!owned_) return;
  // Programs call it at either path.
  bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
  bus.registerObject(QStringLiteral("/ScreenSaver"), this, QDBusConnection::ExportAllSlots);
  callers_.setConnection(bus);
  callers_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  QObject::connect(&callers_, &QDBusServiceWatcher::serviceUnregistered, this, &ScreenSaverService::callerLeft);
}

ScreenSaverService::~ScreenSaverService() {
  if (owned_) QDBusConnection::sessionBus().unregisterService(kName);
}

uint ScreenSaverService::Inhibit(const QString& application, const QString& reason) {
  // message() has meaning only during a bus call; a direct call is stored with an empty caller,
  // which is not watched.
  const QString caller = calledFromDBus() ? message().service() : QString();
  const uint cookie = nextCookie_++;
  // Read before the insert, so that a second inhibit on top of a first signals nothing.
  const bool was = isInhibited();
  inhibits_.insert(cookie, {caller, application, reason});
  if (!caller.isEmpty()) callers_.addWatchedService(caller);
  if (!was) emit inhibitedChanged(true);
  return cookie;
}

void ScreenSaverService::UnInhibit(uint cookie) {
  const auto hold = inhibits_.constFind(cookie);
  // Only the caller that took an inhibit ends it.
  if (hold == inhibits_.cend() || (calledFromDBus() && hold->caller != message().service())) return;
  drop(cookie);
}

void ScreenSaverService::drop(uint cookie) {
  const QString caller = inhibits_.take(cookie).caller;
  // One caller may hold several cookies: with 1 and 2, dropping 1 keeps the watch on its bus name,
  // and dropping 2 removes it.
  bool callerHoldsMore = false;
  for (const Hold& other : inhibits_) callerHoldsMore = callerHoldsMore || other.caller == caller;
  if (!callerHoldsMore && !caller.isEmpty()) callers_.removeWatchedService(caller);
  if (!isInhibited()) emit inhibitedChanged(false);
}

void ScreenSaverService::callerLeft(const QString& caller) {
  // keys() returns a copy, so drop() can remove entries while the loop runs.
  for (const uint cookie : inhibits_.keys())
    if (inhibits_.value(cookie).caller == caller) drop(cookie);
}

bool ScreenSaverService::GetActive() { return running_; }

void ScreenSaverService::SimulateUserActivity() { emit activitySimulated(); }

}  // namespace vorl
