// The program's entry on Windows: the command-line dispatch, then a saver, preview or setup run.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "core/end_program.h"
#include "core/failure.h"
#include "core/saver_run.h"
#include "core/settings_path.h"
#include "core/windows_command_line.h"
#include "win32/saver_view.h"
#include "win32/settings_import.h"
#include "win32/setup_dialog.h"
#include "win32/wide_text.h"

namespace {

// The command line after the program's name, which may be quoted.
std::string argumentsOf(const wchar_t* line) {
  const wchar_t* at = line;
  if (*at == L'"') {
    ++at;
    while (*at && *at != L'"') ++at;
    if (*at) ++at;
  } else {
    while (*at && *at != L' ' && *at != L'\t') ++at;
  }
  return vorl::utf8FromWide(at);
}

[[noreturn]] void reportFailure(const std::string& text) {
  MessageBoxW(nullptr, vorl::wideFromUtf8(text).c_str(), L"Vorl", MB_OK | MB_ICONERROR | MB_TOPMOST);
  std::exit(1);
}

HWND windowOf(std::uint64_t number) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(number)); }

// A saver run over the monitors, or inside the host window given, until it ends.
void runSaver(vorl::SettingsFile& settings, HWND host) {
  vorl::Win32SaverView view;
  // A failure that ends the run is shown once the windows are gone.
  const vorl::RunEnd end{[] { vorl::endProgram(); },
                         [&view](const std::string& failure) {
                           view.withdraw();
                           reportFailure(failure);
                         }};
  vorl::SaverRun saver(view, settings, end);
  vorl::SaverSession& session = saver.session;
  view.attach(session);
  // The screen is covered before the settings are read, so that nothing the start waits for
  // keeps the desktop in view.
  if (host)
    view.drawInto(host);
  else
    view.followScreens();
  session.start();
  view.run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const vorl::WindowsRun run = vorl::dispatchWindows(argumentsOf(GetCommandLineW()));
  if (run.kind == vorl::WindowsRunKind::End) return 0;
  try {
    vorl::importOlderSettings(vorl::settingsPath());
    vorl::SettingsFile settings(vorl::settingsPath());
    if (run.kind == vorl::WindowsRunKind::Configure) {
      // Owned by the settings window that asked, when it names one that exists.
      const HWND owner = run.window ? windowOf(*run.window) : nullptr;
      vorl::runSetupDialog(settings, owner && IsWindow(owner) ? owner : nullptr);
      vorl::endProgram();
    }
    if (run.kind == vorl::WindowsRunKind::Preview) {
      const HWND host = windowOf(*run.window);
      if (IsWindow(host)) runSaver(settings, host);
      return 0;
    }
    runSaver(settings, nullptr);
  } catch (const vorl::Failure& failure) {
    reportFailure(failure.what());
  }
  vorl::endProgram();
}
