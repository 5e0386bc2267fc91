// The person's idle time as GNOME's mutter reports it on the session bus (its IdleMonitor), held
// off while gnome-session says that a program inhibits idle.
#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

#include "qt/watch/idle_source.h"

namespace vorl {

// mutter counts the wait from the last input and reports it again each time the person has been
// idle that long; on GNOME a film or a presentation asks gnome-session, not mutter, to inhibit
// idle. So the source waits for mutter's idle watch, then, while gnome-session reports idle
// inhibited, for the inhibition to end (its InhibitorRemoved signal, and a check once a second)
// before it says idle; input in between starts the wait again.
class MutterIdleSource final : public IdleSource {
  Q_OBJECT
 public:
  // The monitor of the mutter on the session bus; nothing when no mutter is there, *missing
  // then says so.
  static std::unique_ptr<MutterIdleSource> open(QString* missing);
  ~MutterIdleSource() override;

  void arm(std::chrono::seconds wait) override;
  void disarm() override;

 private slots:
  void watchFired(uint id);
  void inhibitorRemoved(const QDBusObjectPath&);

 private:
  enum class State { off, waiting, held, idle };

  explicit MutterIdleSource(const QDBusConnection& bus);
  uint addWatch(const QString& method, const QVariantList& arguments);
  void removeWatches();
  bool idleInhibited();
  void releaseIfFree();
  void ownerLeft();

  QDBusConnection bus_;
  QDBusServiceWatcher owner_;
  QTimer heldCheck_;
  State state_ = State::off;
  uint idleWatch_ = 0;
  uint activeWatch_ = 0;
  bool lost_ = false;
};

}  // namespace vorl
