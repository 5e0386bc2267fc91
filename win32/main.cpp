// The program's entry on Windows: the command-line dispatch, then a saver, preview or setup run.
#include <windows.h>

#include <cstdlib>

#include "core/end_program.h"
#include "core/saver_start.h"
#include "core/settings_path.h"
#include "core/windows_command_line.h"
#include "win32/saver_window.h"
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

[[noreturn]] void reportFailure(const char* text) {
  MessageBoxW(nullptr, vorl::wideFromUtf8(text).c_str(), L"Vorl", MB_OK | MB_ICONERROR | MB_TOPMOST);
  std::exit(1);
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
      const HWND owner = run.window ? reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*run.window)) : nullptr;
      vorl::runSetupDialog(settings, owner && IsWindow(owner) ? owner : nullptr);
      vorl::endProgram();
    }
    HWND parent = nullptr;
    if (run.kind == vorl::WindowsRunKind::Preview) {
      parent = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*run.window));
      if (!IsWindow(parent)) return 0;
    }
    vorl::SaverWindow saver(parent);
    vorl::startSaver(settings, saver);
    saver.run();
  } catch (const vorl::Failure& failure) {
    reportFailure(failure.what());
  }
}
