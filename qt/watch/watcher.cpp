/*
 * Wires the parts of the watcher together and runs the event loop. Signals from the idle source,
 * the saver process, the login session and the two bus objects are passed to the WatchRule, which
 * acts back through SourceHost and SaverProcess. The lock comes first, then the source, then the
 * bus name, and a failure at the first two ends the run with status 1. The locals refer to each
 * other, so their order of declaration keeps what the rule uses alive longer than the rule.
 */
#include "qt/watch/watcher.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

#include "core/end_program.h"
#include "core/failure.h"
#include "core/watch_autostart.h"
#include "core/watch_rule.h"
#include "qt/common/logind_session.h"
#include "qt/watch/idle_sources.h"
#include "qt/watch/saver_process.h"
#include "qt/watch/screen_saver_service.h"
#include "qt/watch/watcher_link.h"

namespace vorl {
namespace {

// A missing entry, an entry without a wait and a Failure while reading all lead to the default, so
// a bad autostart entry does not keep the watcher from running.
std::chrono::seconds savedWait() {
  try {
    if (const auto entry = readWatchAutostart(watchAutostartPath()))
      if (const auto wait = autostartWait(*entry)) return *wait;
  } catch (const Failure&) {
  }
  return kDefaultWatchWait;
}

int refuseSecondWatcher() {
  std::fputs("vorl: a watcher already runs in this session\n", stderr);
  return 1;
}

// The rule's host: the desktop's idle source, and the end of the process.
class SourceHost final : public WatchHost {
 public:
  explicit SourceHost(IdleSource& source) : source_(source) {}
  void armIdle(std::chrono::seconds wait) override { source_.arm(wait); }
  void disarmIdle() override { source_.disarm(); }
  bool screenCovered() override { return source_.screenCovered(); }
  // A saver started last runs on: it is a process of its own and ends on input.
  void end() override { endProgram(); }

 private:
  IdleSource& source_;
};

}  // namespace

int runWatcher(int& argc, char** argv, std::optional<std::chrono::seconds> wait) {
  const WatcherLock lock = takeWatcherLock();
  if (lock == WatcherLock::HeldByAnother) return refuseSecondWatcher();
  // A wait given by the caller wins, and the autostart entry is then not read at all.
  const std::chrono::seconds waitToUse = wait ? *wait : savedWait();
  QCoreApplication app(argc, argv);
  QString missing;
  std::unique_ptr<IdleSource> source = makeIdleSource(&missing);
  if (!source) {
    std::fprintf(stderr, "vorl: cannot watch for idle time: %s\n", qPrintable(missing));
    return 1;
  }
  WatcherControl control;
  // Without a lock (no folder to keep it in), the bus name keeps a second watcher out.
  if (control.publish() == WatcherControl::Published::NameTaken && lock == WatcherLock::Unavailable)
    return refuseSecondWatcher();
  const SystemSteadyClock clock;
  SaverProcess saver;
  SourceHost host(*source);
  WatchRule rule(host, saver, clock, waitToUse);
  LogindSession session;
  ScreenSaverService screenSaver;

  QObject::connect(source.get(), &IdleSource::idle, &app, [&] {
    rule.idle();
    // Read after rule.idle(), which decides whether a saver starts; GetActive then answers true
    // only if the rule reached Running.
    screenSaver.setSaverRunning(rule.state() == WatchState::Running);
  });
  QObject::connect(source.get(), &IdleSource::resumed, &app, [&] { rule.resumed(); });
  QObject::connect(source.get(), &IdleSource::gone, &app, [&] { rule.displayGone(); });
  QObject::connect(&saver, &SaverProcess::ended, &app, [&] {
    screenSaver.setSaverRunning(false);
    rule.saverEnded();
  });
  QObject::connect(&session, &LogindSession::lockedChanged, &app, [&](bool locked) { rule.lockedChanged(locked); });
  QObject::connect(&screenSaver, &ScreenSaverService::inhibitedChanged, &app,
                   [&](bool inhibited) { rule.inhibitedChanged(inhibited); });
  // IdleSource::countAsInput does nothing by default, so this has an effect only with a source
  // that overrides it.
  QObject::connect(&screenSaver, &ScreenSaverService::activitySimulated, source.get(), &IdleSource::countAsInput);
  QObject::connect(&control, &WatcherControl::waitChanged, &app, [&](std::chrono::seconds w) { rule.setWait(w); });
  QObject::connect(&control, &WatcherControl::stopRequested, &app, [&] { rule.stop(); });

  // Begun after all the connections, because a source may emit gone() from within arm() and the
  // signal would otherwise be missed.
  rule.begin();
  return app.exec();
}

}  // namespace vorl
