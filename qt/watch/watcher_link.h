// The watcher of this session as others reach it: one per display, found by a lock in the
// runtime folder and by a name on the session bus, through which the dialog gives it a new wait
// or stops it.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>

#include "core/watch_autostart.h"

namespace vorl {

// The session's display as a name: WAYLAND_DISPLAY, else DISPLAY, with every character but
// letters and digits as "_" (":0" is "_0", "wayland-1" "wayland_1").
QString sessionKey();

// The watcher's name on the session bus for this display.
QString watcherBusName();

// Takes this display's watcher lock for the life of the process (a file in XDG_RUNTIME_DIR, else
// in the temporary folder, held with flock and never handed to a child).
enum class WatcherLock { Taken, HeldByAnother, Unavailable };
WatcherLock takeWatcherLock();

// The object the watcher puts on the bus at its name.
class WatcherControl final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.vorl.Watcher")
 public:
  using QObject::QObject;
  // Owns the bus name and puts itself on the bus.
  enum class Published { Yes, NameTaken, NoBus };
  Published publish();

 public slots:
  void SetWait(uint seconds);
  void Stop();

 signals:
  void waitChanged(std::chrono::seconds wait);
  void stopRequested();
};

// What the dialog does after a save that changed its row: gives the running watcher its new
// wait or stops it, or starts `program --watch SECONDS` when none runs.
void tellWatcher(const WatchChoice& choice, const std::filesystem::path& program);

}  // namespace vorl
