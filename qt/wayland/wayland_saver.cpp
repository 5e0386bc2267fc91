#include "qt/wayland/wayland_saver.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/end_program.h"
#include "core/saver_run.h"
#include "core/settings_file.h"
#include "core/settings_path.h"
#include "qt/common/lock_watch.h"
#include "qt/common/server_release.h"
#include "qt/wayland/wayland_saver_view.h"

namespace vorl {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0];
}

}  // namespace

bool wantsWaylandSaver() {
  if (!isSet("WAYLAND_DISPLAY") || isSet("XSCREENSAVER_WINDOW")) return false;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !platform || !platform[0] || std::string_view(platform).starts_with("wayland");
}

bool runWaylandSaver(int& argc, char** argv, std::string& failure) {
  std::optional<std::string> failed;
  {
    // A core application: the saver draws into its own buffers and needs none of the toolkit's
    // window system, whose Wayland plugin would open a second connection and load the GL stack.
    QCoreApplication app(argc, argv);
    std::unique_ptr<WaylandSaverView> view = WaylandSaverView::connect([] {
      // Nothing of the saver can be shown any more; a compositor that goes away while the
      // saver runs is no quiet end.
      std::fputs("vorl: the connection to the Wayland compositor was lost\n", stderr);
      std::fflush(nullptr);
      std::_Exit(1);
    });
    if (!view) return false;
    SettingsFile settings(settingsPath());
    SaverRun saver(*view, settings,
                   {[&view] {
                      releaseServer(view->connectionSocket());
                      endProgram();
                    },
                    [&](const std::string& message) {
                      failed = message;
                      QCoreApplication::exit(1);
                    }});
    SaverSession& session = saver.session;
    view->attach(session);
    // The desktop's lock comes first: when it comes during the run, the run ends quietly.
    LockWatch locks;
    QObject::connect(&locks, &LockWatch::locked, view.get(), [&session] { session.sessionLocked(); });
    // The outputs are black before the settings are read, so that nothing the start waits for (a
    // lock another program holds, a file that does not answer) keeps the desktop in view.
    view->showCovers();
    QTimer::singleShot(0, view.get(), [&session] { session.start(); });
    app.exec();
  }
  failure = failed.value_or(std::string());
  return true;
}

}  // namespace vorl
