#include "qt/watch/mutter_idle_source.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <algorithm>

namespace vorl {
namespace {

const QString kMonitorService = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kMonitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kMonitorInterface = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kSessionService = QStringLiteral("org.gnome.SessionManager");
const QString kSessionPath = QStringLiteral("/org/gnome/SessionManager");
const QString kSessionInterface = QStringLiteral("org.gnome.SessionManager");
// gnome-session's flag of an inhibitor that holds off the session's idle state.
constexpr uint kInhibitIdle = 8;
// Both answer at once unless they hang; the watcher then goes on as if no answer had come.
constexpr int kCallTimeoutMs = 2000;

}  // namespace

std::unique_ptr<MutterIdleSource> MutterIdleSource::open(QString* missing) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    *missing = QStringLiteral("there is no session bus");
    return nullptr;
  }
  if (!bus.interface()->isServiceRegistered(kMonitorService)) {
    *missing = QStringLiteral("%1 is not on the session bus").arg(kMonitorService);
    return nullptr;
  }
  return std::unique_ptr<MutterIdleSource>(new MutterIdleSource(bus));
}

MutterIdleSource::MutterIdleSource(const QDBusConnection& bus)
    : bus_(bus), owner_(kMonitorService, bus, QDBusServiceWatcher::WatchForUnregistration) {
  connect(&owner_, &QDBusServiceWatcher::serviceUnregistered, this, &MutterIdleSource::ownerLeft);
  bus_.connect(kMonitorService, kMonitorPath, kMonitorInterface, QStringLiteral("WatchFired"), this,
               SLOT(watchFired(uint)));
  bus_.connect(kSessionService, kSessionPath, kSessionInterface, QStringLiteral("InhibitorRemoved"), this,
               SLOT(inhibitorRemoved(QDBusObjectPath)));
  heldCheck_.setInterval(std::chrono::seconds(1));
  connect(&heldCheck_, &QTimer::timeout, this, &MutterIdleSource::releaseIfFree);
}

MutterIdleSource::~MutterIdleSource() { removeWatches(); }

void MutterIdleSource::arm(std::chrono::seconds wait) {
  disarm();
  if (lost_) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(wait, std::chrono::seconds(1)));
  // Called and answered before any WatchFired of the new watch is handled, so its number is known
  // by then.
  idleWatch_ = addWatch(QStringLiteral("AddIdleWatch"), {QVariant::fromValue(qulonglong(ms.count()))});
  if (idleWatch_ != 0) state_ = State::waiting;
}

void MutterIdleSource::disarm() {
  removeWatches();
  heldCheck_.stop();
  state_ = State::off;
}

uint MutterIdleSource::addWatch(const QString& method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kMonitorService, kMonitorPath, kMonitorInterface, method);
  call.setArguments(arguments);
  const QDBusReply<uint> reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
  return reply.isValid() ? reply.value() : 0;
}

void MutterIdleSource::removeWatches() {
  for (uint* watch : {&idleWatch_, &activeWatch_}) {
    if (*watch == 0) continue;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kMonitorService, kMonitorPath, kMonitorInterface, QStringLiteral("RemoveWatch"));
    call << *watch;
    bus_.call(call, QDBus::NoBlock);
    *watch = 0;
  }
}

void MutterIdleSource::watchFired(uint id) {
  if (id == 0) return;
  if (id == idleWatch_ && state_ == State::waiting) {
    // mutter's user-active watch fires once, at the next input.
    activeWatch_ = addWatch(QStringLiteral("AddUserActiveWatch"), {});
    if (idleInhibited()) {
      state_ = State::held;
      heldCheck_.start();
    } else {
      state_ = State::idle;
      emit idle();
    }
  } else if (id == activeWatch_) {
    activeWatch_ = 0;
    heldCheck_.stop();
    const bool wasIdle = state_ == State::idle;
    // The idle watch stays and fires again once the person has been idle for the wait.
    if (state_ != State::off) state_ = State::waiting;
    if (wasIdle) emit resumed();
  }
}

void MutterIdleSource::inhibitorRemoved(const QDBusObjectPath&) { releaseIfFree(); }

// Held idle is reported once nothing inhibits it any longer.
void MutterIdleSource::releaseIfFree() {
  if (state_ != State::held || idleInhibited()) return;
  heldCheck_.stop();
  state_ = State::idle;
  emit idle();
}

// Without gnome-session (mutter on its own) nothing inhibits idle.
bool MutterIdleSource::idleInhibited() {
  QDBusMessage call =
      QDBusMessage::createMethodCall(kSessionService, kSessionPath, kSessionInterface, QStringLiteral("IsInhibited"));
  call << kInhibitIdle;
  const QDBusReply<bool> reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
  return reply.isValid() && reply.value();
}

void MutterIdleSource::ownerLeft() {
  if (lost_) return;
  lost_ = true;
  idleWatch_ = activeWatch_ = 0;
  heldCheck_.stop();
  state_ = State::off;
  emit gone();
}

}  // namespace vorl
