// The program's entry: the command-line dispatch, then a saver run or a setup run.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/command_line.h"
#include "core/end_program.h"
#include "core/saver_run.h"
#include "core/settings_file.h"
#include "core/settings_path.h"
#include "core/window_id.h"
#include "qt/common/display_connection.h"
#include "qt/common/failure_box.h"
#include "qt/common/fonts.h"
#include "qt/common/server_release.h"
#include "qt/common/toolkit_messages.h"
#include "qt/saver/qt_saver_view.h"
#include "qt/setup/setup_dialog.h"
#include "qt/watch/watcher.h"
#include "qt/watch/watcher_link.h"
#include "qt/wayland/wayland_saver.h"
#include "qt/x11/x11_connection.h"

namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0];
}

}  // namespace

int main(int argc, char** argv) {
  // Decided before any connection to the window system, so that an unknown switch ends
  // silently even where there is no display.
  const vorl::Run run = vorl::dispatch(vorl::argumentText(argc, argv));
  const vorl::RunKind kind = run.kind;
  if (kind == vorl::RunKind::End) return 0;
  if (kind == vorl::RunKind::BadWatch) {
    std::fprintf(stderr, "vorl: --watch takes a wait in whole seconds, from 1 to %u\n", vorl::kLongestWatchSeconds);
    return 2;
  }
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
    std::fputs("vorl: no display to show on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return 1;
  }
  if (const std::optional<vorl::DisplayChoice> choice = vorl::reachableDisplay()) {
    if (!choice->message.empty()) std::fprintf(stderr, "vorl: %s\n", choice->message.c_str());
    if (!choice->display) return 1;
    // A Wayland display named but not answering is passed by for the X display; the toolkit is
    // told, so that it does not try the other itself.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (choice->display->system == vorl::WindowSystem::X11 && !platform.startsWith("xcb"))
      qputenv("QT_QPA_PLATFORM", "xcb");
  }

  // Qt's own event dispatcher wakes for the 10 ms motion timer at a fraction of the cost of
  // the GLib main loop.
  qputenv("QT_NO_GLIB", "1");
  if (kind == vorl::RunKind::Watch) {
    std::optional<std::chrono::seconds> wait;
    if (run.watchSeconds) wait = std::chrono::seconds(*run.watchSeconds);
    return vorl::runWatcher(argc, argv, wait);
  }
  // The saver only listens on the session bus, for the desktop's word of a lock. Without a
  // session bus the toolkit would start a bus daemon of its own (autolaunch) that outlives the
  // saver; an address it cannot use stops that, and there is then no desktop to hear from.
  if (kind == vorl::RunKind::Saver && !isSet("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // The toolkit's harmless messages are dropped from here on, the saver's own run on Wayland
  // included.
  vorl::quietHarmlessToolkitMessages();
  // On Wayland the saver speaks to the compositor itself; the toolkit's Wayland plugin serves the
  // setup dialog, the failure box, and the saver only where the compositor offers too little.
  if (kind == vorl::RunKind::Saver && !run.window && vorl::wantsWaylandSaver()) {
    std::string failure;
    if (vorl::runWaylandSaver(argc, argv, failure)) {
      QApplication app(argc, argv);
      vorl::reportFailureAndEnd(failure);
    }
  }
  // A window to draw into is an X window, also in a Wayland session.
  const auto host = run.window ? run.window : vorl::parseWindowId(qgetenv("XSCREENSAVER_WINDOW").toStdString());
  if (kind == vorl::RunKind::Saver && host && !isSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // The dialog's texts need the font configuration, which takes a while to load: it is loaded on
  // a thread while the window system starts. A saver run draws no text and never needs it.
  if (kind == vorl::RunKind::Configure) vorl::warmUpFonts();
  QApplication app(argc, argv);
  vorl::SettingsFile settings(vorl::settingsPath());
  vorl::QtSaverView view;
  vorl::SaverRun saver(view, settings,
                       {[] {
                          if (xcb_connection_t* x11 = vorl::x11Connection())
                            vorl::releaseServer(xcb_get_file_descriptor(x11));
                          vorl::endProgram();
                        },
                        [&view](const std::string& failure) {
                          view.withdraw();
                          vorl::reportFailureAndEnd(failure);
                        }});
  vorl::SaverSession& session = saver.session;
  view.attach(session);

  std::unique_ptr<QWidget> setup;
  if (kind == vorl::RunKind::Configure) {
    try {
      setup = vorl::showSetupDialog(settings, [] { vorl::endProgram(); }, nullptr,
                                    vorl::WatchLink{vorl::watchAutostartPath(),
                                                    QCoreApplication::applicationFilePath().toStdString(),
                                                    vorl::tellWatcher});
    } catch (const vorl::Failure& failure) {
      vorl::reportFailureAndEnd(failure.what());
    }
    view.runHidden();
    return app.exec();
  }

  // The screen is covered before the settings are read, so that nothing the start waits for (a
  // lock another program holds, a file that does not answer) keeps the desktop in view: the
  // start comes once the event loop has sent the windows to the screen. A screen-saver daemon
  // that runs the saver names the window to draw into instead, in the environment or (for a
  // settings program's preview) on the command line; it stops the run. A preview whose window is
  // gone has nothing to show.
  const bool drawsIntoHost = host && view.drawInto(*host);
  if (run.window && !drawsIntoHost) return 0;
  if (!drawsIntoHost) view.followScreens();
  QTimer::singleShot(0, &view, [&session] { session.start(); });
  return app.exec();
}
