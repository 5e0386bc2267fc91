// The program's entry: the command-line dispatch, then a saver run or a setup run.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/command_line.h"
#include "app/end_program.h"
#include "app/failure_box.h"
#include "app/font_warm_up.h"
#include "app/saver_start.h"
#include "app/settings_file.h"
#include "app/settings_path.h"
#include "app/time_of_day.h"
#include "saver/form1.h"
#include "setup/setup_dialog.h"

namespace {

// The lips clock's hand colours, numbers of the 16-colour palette.
constexpr std::int16_t kHourColor = 8;    // dark grey
constexpr std::int16_t kMinuteColor = 7;  // light grey
constexpr std::int16_t kSecondColor = 12; // light red

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0];
}

}  // namespace

int main(int argc, char** argv) {
  // Decided before any connection to the window system, so that an unknown switch ends
  // silently even where there is no display.
  const vorl::RunKind kind = vorl::DispatchArgumentText(vorl::ArgumentText(argc, argv));
  if (kind == vorl::RunKind::End) return 0;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fputs("vorl: no display to show on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return 1;
  }

  // Qt's own event dispatcher wakes for the 10 ms motion timer at a fraction of the cost of
  // the GLib main loop.
  qputenv("QT_NO_GLIB", "1");
  // The saver speaks to no one over D-Bus. Without a session bus the toolkit would start a bus
  // daemon of its own (autolaunch) that outlives the saver; an address it cannot use stops that.
  if (kind == vorl::RunKind::Saver && !Set("DBUS_SESSION_BUS_ADDRESS")) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // The dialog's texts need the font configuration, which takes a while to load: it is loaded on
  // a thread while the window system starts. A saver run draws no text and never needs it.
  if (kind == vorl::RunKind::Configure) vorl::WarmUpFonts();
  QApplication app(argc, argv);
  const vorl::SystemClock clock;
  vorl::SettingsFile settings(vorl::SettingsPath());
  vorl::Form1 form(clock, [] { vorl::EndProgram(); });

  std::unique_ptr<QWidget> setup;
  try {
    if (kind == vorl::RunKind::Configure) {
      setup = vorl::ShowSetup(settings, [] { vorl::EndProgram(); });
      form.RunHidden();
    } else {
      vorl::StartSaver(settings, form);
    }
  } catch (const vorl::Failure& failure) {
    vorl::ReportFailureAndEnd(failure.what());
  }
  form.SetColours(kHourColor, kMinuteColor, kSecondColor);
  form.SetRandom(std::make_unique<vorl::UniformRandom>(clock.Now().secondsSinceMidnight));
  if (kind == vorl::RunKind::Saver) form.ShowSaver();
  return app.exec();
}
