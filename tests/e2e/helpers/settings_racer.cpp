// A test helper that runs the program's own settings sequences on the settings file of its
// environment, as the dialog and the saver start do, so that many copies can race each other:
//   save MODE PATH   the dialog's save
//   start PICTURE    the saver start, for a file whose mode "4" always goes with PICTURE; it prints
//                    what it showed, and "mixed" when it read mode "4" with another path
//   hold             the dialog's save that hangs: it writes record 3, prints "held" and keeps the
//                    file locked until its input ends
#include <cstdio>
#include <iostream>
#include <string>

#include "core/failure.h"
#include "core/saver_start.h"
#include "core/settings_lock.h"
#include "core/settings_path.h"
#include "core/setup_settings.h"

namespace {

// Notes what the saver start shows; a custom picture loads only when it is the one that goes
// with mode "4", and fails as a missing file otherwise, which starts the fallback.
class NotedDisplays final : public vorl::SaverDisplays {
 public:
  explicit NotedDisplays(std::string picture) : picture_(std::move(picture)) {}
  void showAnalogClock() override { shown += "clock "; }
  void showLipsClock() override { shown += "lips "; }
  void showLogo() override { shown += "logo "; }
  void showCustomPicture() override { shown += "box "; }
  void loadCustomPicture(const std::string& path) override {
    if (path != picture_) {
      mixed = true;
      throw vorl::Failure("Cannot load picture " + path + ": not the picture of mode 4");
    }
    shown += "picture ";
  }

  std::string shown;
  bool mixed = false;

 private:
  std::string picture_;
};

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
      if (const auto refusal = vorl::saveSetupChoice(settings, {std::stoi(argv[2]), argv[3]})) {
        std::fprintf(stderr, "refused: %s\n", refusal->c_str());
        return 1;
      }
      return 0;
    }
    if (command == "start" && argc == 3) {
      NotedDisplays displays(argv[2]);
      vorl::startSaver(settings, displays);
      std::printf("%s%s\n", displays.mixed ? "mixed " : "", displays.shown.c_str());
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
