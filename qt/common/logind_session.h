// The person's login session as logind reports it on the system bus: whether it is locked, and
// when a lock is asked for.
#pragma once

#include <QDBusObjectPath>
#include <QObject>
#include <QString>

namespace vorl {

// Follows the session this process runs in. Everything is asked without waiting, so the saver's
// start is not held up by a slow bus; until the first answer, and wherever logind cannot be
// reached (no system bus, no session), the session counts as unlocked and no signal comes.
class LogindSession : public QObject {
    Q_OBJECT
public:
    explicit LogindSession(QObject* parent = nullptr);

    // The last LockedHint logind reported.
    bool isLocked() const { return locked_; }

signals:
    // logind asked the session's locker to lock (its Lock signal: `loginctl lock-session`, a
    // suspend, the desktop's lock shortcut), or the session became locked.
    void lockRequested();
    // LockedHint changed.
    void lockedChanged(bool locked);

private slots:
    void lockSignalled();
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void findSession();
    void follow(const QDBusObjectPath& session);
    void readLockedHint();
    void setLocked(bool locked);

    QString path_;
    bool locked_ = false;
};

}  // namespace vorl
