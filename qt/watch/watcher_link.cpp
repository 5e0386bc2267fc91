/*
 * Keeps one watcher per display and lets another process steer it. sessionKey() turns the display
 * into a name that goes into both the lock file and the bus name, so both sides find each other
 * only if they see the same display. The watcher takes the lock and publishes a WatcherControl,
 * whose slots turn bus calls into signals; tellWatcher is the other end, calling those slots or
 * starting a watcher.
 */
#include "qt/watch/watcher_link.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QtGlobal>

#include "core/command_line.h"

namespace vorl {
namespace {

const QString kObjectPath = QStringLiteral("/io/github/vorl/Watcher");
const QString kInterface = QStringLiteral("io.github.vorl.Watcher");

QString lockPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const QString file = QStringLiteral("vorl-watch-%1.lock").arg(sessionKey());
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QLatin1Char('/') + file;
  // The temporary folder is shared between users, so the user id keeps their files apart: display
  // ":0" and user 1000 give "vorl-1000-vorl-watch-_0.lock".
  return QDir::tempPath() + QStringLiteral("/vorl-%1-").arg(::getuid()) + file;
}

}  // namespace

QString sessionKey() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  QString key;
  // The limit of 128 also turns letters outside ASCII into "_", since a bus name may not contain
  // them.
  for (const QChar c : display) key += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_');
  return key;
}

// The "d" keeps the last element valid, as an element of a bus name may not be empty or begin with
// a digit: ":0" gives "io.github.vorl.Watcher.d_0".
QString watcherBusName() { return QStringLiteral("io.github.vorl.Watcher.d") + sessionKey(); }

WatcherLock takeWatcherLock() {
  const QByteArray path = QFile::encodeName(lockPath());
  // Without O_CLOEXEC a saver that outlives the watcher would inherit the descriptor and hold the
  // lock on, and a new watcher would be refused.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return WatcherLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return errno == EWOULDBLOCK ? WatcherLock::HeldByAnother : WatcherLock::Unavailable;
  }
  return WatcherLock::Taken;  // the descriptor stays open, and the lock with it, until the process ends
}

WatcherControl::Published WatcherControl::publish() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Published::NoBus;
  // Without queueing, a taken name is reported at once as NameTaken instead of being handed over
  // later.
  const auto reply = bus.interface()->registerService(watcherBusName(), QDBusConnectionInterface::DontQueueService,
                                                      QDBusConnectionInterface::DontAllowReplacement);
  if (!reply.isValid()) return Published::NoBus;
  if (reply.value() != QDBusConnectionInterface::ServiceRegistered) return Published::NameTaken;
  bus.registerObject(kObjectPath, this, QDBusConnection::ExportAllSlots);
  return Published::Yes;
}

void WatcherControl::SetWait(uint seconds) {
  // A wait of 0 or one above the limit is ignored, and the caller is not told.
  if (seconds >= 1 && seconds <= kLongestWatchSeconds) emit waitChanged(std::chrono::seconds(seconds));
}

void WatcherControl::Stop() { emit stopRequested(); }

void tellWatcher(const WatchChoice& choice, const std::filesystem::path& program) {
  const auto seconds = static_cast<uint>(watchWaitOf(choice).count());
  QDBusConnection bus = QDBusConnection::sessionBus();
  const bool running = bus.isConnected() && bus.interface()->isServiceRegistered(watcherBusName()).value();
  if (running) {
    auto call = QDBusMessage::createMethodCall(watcherBusName(), kObjectPath, kInterface,
                                               choice.on ? QStringLiteral("SetWait") : QStringLiteral("Stop"));
    if (choice.on) call << seconds;
    bus.call(call, QDBus::Block, 2000);
    return;
  }
  // With the choice off and no watcher running there is nothing to do.
  if (choice.on)
    QProcess::startDetached(QString::fromStdString(program.string()),
                            {QStringLiteral("--watch"), QString::number(seconds)});
}

}  // namespace vorl
