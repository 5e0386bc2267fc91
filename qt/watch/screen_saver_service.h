// org.freedesktop.ScreenSaver on the session bus, for a desktop that does not provide it: the
// Inhibit and UnInhibit calls browsers and players make while a film plays. An inhibit ends with
// its UnInhibit or when its caller leaves the bus.
#pragma once

#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QMap>
#include <QObject>
#include <QString>

namespace vorl {

class ScreenSaverService final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  // Owns the name when no one else does; isOwned() says whether it did.
  explicit ScreenSaverService(QObject* parent = nullptr);
  ~ScreenSaverService() override;
  bool isOwned() const { return owned_; }
  bool isInhibited() const { return !inhibits_.isEmpty(); }
  // Whether a saver the watcher started runs, for GetActive. ActiveChanged is never sent for
  // it: a saver takes that signal from a locker or another saver as its cue to end.
  void setSaverRunning(bool running) { running_ = running; }

 public slots:
  uint Inhibit(const QString& application, const QString& reason);
  void UnInhibit(uint cookie);
  bool GetActive();
  void SimulateUserActivity();

 signals:
  void inhibitedChanged(bool inhibited);
  // A program asked for the idle time to start again, as input does.
  void activitySimulated();

 private:
  void callerLeft(const QString& caller);
  void drop(uint cookie);

  struct Hold {
    QString caller, application, reason;
  };
  QMap<uint, Hold> inhibits_;
  QDBusServiceWatcher callers_;
  uint nextCookie_ = 1;
  bool owned_ = false;
  bool running_ = false;
};

}  // namespace vorl
