/*
 * Finds the login session over the system bus, then keeps locked_ in step with its LockedHint. The
 * constructor starts a chain of asynchronous calls: findSession obtains an object path, follow
 * subscribes to signals on it and asks for the current hint, and setLocked turns a changed value
 * into signals. Replies and bus signals arrive through the event loop, so nothing is reported
 * until it runs.
 */
#include "logind_session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QtGlobal>
#include <unistd.h>

namespace vorl {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Calls a method and hands its reply to `done` on the event loop, never waiting for it here.
template <typename Done>
void callAway(QObject* owner, const QDBusMessage& call, Done done) {
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), owner);
    // The owner is both the watcher's parent and the connection's context: once it is destroyed,
    // done, which captures it, no longer runs.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, done] {
        // Deletion waits for the event loop, so the watcher is still there for done to read.
        watcher->deleteLater();
        done(*watcher);
    });
}

}  // namespace

LogindSession::LogindSession(QObject* parent) : QObject(parent) {
    if (QDBusConnection::systemBus().isConnected()) findSession();
}

// The session of this process; where the process is outside any session (started from a service
// manager's unit, say), the one XDG_SESSION_ID names, as loginctl does.
void LogindSession::findSession() {
    auto byPid = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("GetSessionByPID"));
    byPid << static_cast<quint32>(::getpid());
    callAway(this, byPid, [this](QDBusPendingCallWatcher& reply) {
        QDBusPendingReply<QDBusObjectPath> session = reply;
        if (!session.isError()) return follow(session.value());
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        if (id.isEmpty()) return;
        auto byId = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, QStringLiteral("GetSession"));
        byId << id;
        callAway(this, byId, [this](QDBusPendingCallWatcher& idReply) {
            QDBusPendingReply<QDBusObjectPath> named = idReply;
            if (!named.isError()) follow(named.value());
        });
    });
}

void LogindSession::follow(const QDBusObjectPath& session) {
    path_ = session.path();
    auto bus = QDBusConnection::systemBus();
    bus.connect(kService, path_, kSession, QStringLiteral("Lock"), this, SLOT(lockSignalled()));
    bus.connect(kService, path_, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // Read only after subscribing, so that a change made while the reply is under way still
    // arrives as a signal.
    readLockedHint();
}

void LogindSession::readLockedHint() {
    auto get = QDBusMessage::createMethodCall(kService, path_, kProperties, QStringLiteral("Get"));
    get << kSession << QStringLiteral("LockedHint");
    callAway(this, get, [this](QDBusPendingCallWatcher& reply) {
        QDBusPendingReply<QDBusVariant> hint = reply;
        if (!hint.isError()) setLocked(hint.value().variant().toBool());
    });
}

void LogindSession::lockSignalled() { emit lockRequested(); }

void LogindSession::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                      const QStringList& invalidated) {
    if (interface != kSession) return;
    if (const auto hint = changed.find(QStringLiteral("LockedHint")); hint != changed.end()) {
        setLocked(hint->toBool());
    } else if (invalidated.contains(QStringLiteral("LockedHint"))) {
        // An invalidated property is named without its value, so it has to be fetched.
        readLockedHint();
    }
}

void LogindSession::setLocked(bool locked) {
    // locked_ starts false, so a first answer of false emits nothing, while a first true emits
    // both signals. A Lock signal leaves locked_ alone, so a request followed by the hint turning
    // true emits lockRequested twice.
    if (locked == locked_) return;
    locked_ = locked;
    emit lockedChanged(locked);
    if (locked) emit lockRequested();
}

}  // namespace vorl
