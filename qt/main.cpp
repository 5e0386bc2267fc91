// The program's entry: the command-line dispatch, then a saver run or a setup run.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/command_line.h"
#include "core/end_program.h"
#include "core/saver_start.h"
#include "core/settings_file.h"
#include "core/settings_path.h"
#include "core/time_of_day.h"
#include "core/window_id.h"
#include "qt/common/failure_box.h"
#include "qt/common/fonts.h"
#include "qt/saver/saver_window.h"
#include "qt/setup/setup_dialog.h"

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
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
    std::fputs("vorl: no display to show on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return 1;
  }

  // Qt's own event dispatcher wakes for the 10 ms motion timer at a fraction of the cost of
  // the GLib main loop.
  qputenv("QT_NO_GLIB", "1");
  // The saver speaks to no one over D-Bus. Without a session bus the toolkit would start a bus
  // daemon of its own (autolaunch) that outlives the saver; an address it cannot use stops that.
  if (kind == vorl::RunKind::Saver && !isSet("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // The saver draws into shared memory only. On Wayland the toolkit would also load the GL
  // stack for buffers it never uses: some 45 MB of memory. (The toolkit names the buffer kind it
  // then cannot find in one warning line.)
  if (kind == vorl::RunKind::Saver && !isSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
    qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "shared-memory-only");
  // The dialog's texts need the font configuration, which takes a while to load: it is loaded on
  // a thread while the window system starts. A saver run draws no text and never needs it.
  if (kind == vorl::RunKind::Configure) vorl::warmUpFonts();
  QApplication app(argc, argv);
  const vorl::SystemClock clock;
  vorl::SettingsFile settings(vorl::settingsPath());
  vorl::SaverWindow saver(clock, [] { vorl::endProgram(); });

  // A screen-saver daemon that runs the saver names the window to draw into, in the environment
  // or (for a settings program's preview) on the command line; it stops the run. A preview whose
  // window is gone has nothing to show.
  if (kind == vorl::RunKind::Saver) {
    const auto host =
        run.window ? run.window : vorl::parseWindowId(qEnvironmentVariable("XSCREENSAVER_WINDOW").toStdString());
    if (host) saver.drawInto(*host);
    if (run.window && !saver.drawsIntoHost()) return 0;
  }

  std::unique_ptr<QWidget> setup;
  try {
    if (kind == vorl::RunKind::Configure) {
      setup = vorl::showSetupDialog(settings, [] { vorl::endProgram(); });
      saver.runHidden();
    } else {
      vorl::startSaver(settings, saver);
    }
  } catch (const vorl::Failure& failure) {
    vorl::reportFailureAndEnd(failure.what());
  }
  saver.setRandom(std::make_unique<vorl::UniformRandom>(vorl::secondsSinceMidnight(clock.now())));
  if (kind == vorl::RunKind::Saver) saver.showSaver();
  return app.exec();
}
