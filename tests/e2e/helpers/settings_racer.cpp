// A test helper that runs the program's own settings sequences on the settings file of its
// environment, as the dialog and the saver start do, so that many copies can race each other:
//   save MODE PATH   the dialog's save
//   start PICTURE    the saver start, for a file whose mode "4" always goes with PICTURE; it prints
//                    what it showed, and "mixed" when it read mode "4" with another path
//   hold             the dialog's save that hangs: it writes record 3, prints "held" and keeps the
//                    file locked until its input ends
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/displays/custom_picture.h"
#include "core/failure.h"
#include "core/saver_session.h"
#include "core/settings_lock.h"
#include "core/settings_path.h"
#include "core/setup_settings.h"
#include "tests/core/fake_saver_view.h"

namespace {

// A saver start: a custom picture loads only when it is the one that goes with mode "4", and fails
// as a missing file otherwise, which starts the fallback. Returns what it showed, "box picture"
// for the custom picture, with "mixed " before it when it read mode "4" with another path.
std::string startSaver(vorl::SettingsFile& settings, const std::string& picture) {
  const vorl::testing::StartedRun run = vorl::testing::startRun(settings, {picture});
  if (!run.ended.empty()) throw vorl::Failure(run.ended);
  const bool mixed =
      std::any_of(run.loads.begin(), run.loads.end(), [&](const std::string& load) { return load != picture; });
  std::string shown = mixed ? "mixed " : "";
  for (const vorl::DisplayKind kind : run.shown)
    shown += kind == &vorl::kCustomPictureRow ? "box picture " : kind->name + std::string(" ");
  return shown;
}

int usage() {
  std::fputs("usage: vorl_settings_racer save MODE PATH | start PICTURE | hold\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  vorl::SettingsFile settings(vorl::settingsPath());
  try {
    if (command == "save" && argc == 4) {
      const vorl::DisplayKind mode = vorl::displayForModeCode(argv[2]);
      if (!mode) return usage();
      if (const auto refusal = vorl::saveSetupChoice(settings, {mode, argv[3]})) {
        std::fprintf(stderr, "refused: %s\n", refusal->c_str());
        return 1;
      }
      return 0;
    }
    if (command == "start" && argc == 3) {
      std::printf("%s\n", startSaver(settings, argv[2]).c_str());
      return 0;
    }
    if (command == "hold" && argc == 2) {
      const vorl::SettingsLock lock(settings, vorl::SettingsLock::Use::Write);
      settings.open();
      settings.writeRecord(vorl::kModeRecord, "2");
      std::puts("held");
      std::fflush(stdout);
      std::string line;
      while (std::getline(std::cin, line)) {
      }
      settings.close();
      return 0;
    }
  } catch (const vorl::Failure& failure) {
    std::fprintf(stderr, "failed: %s\n", failure.what());
    return 1;
  }
  return usage();
}
