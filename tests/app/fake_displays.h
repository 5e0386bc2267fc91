// A stand-in for the saver window's displays that notes what the saver start shows.
#pragma once

#include <set>
#include <string>

#include "app/failure.h"
#include "app/saver_start.h"

namespace vorl::testing {

// Notes each display shown, in order, in `shown`. A custom picture loads when its path is empty
// or in `readable`; any other path fails as a missing file does.
class FakeDisplays final : public SaverDisplays {
 public:
  void ShowAnalogClock() override { shown += "clock "; }
  void ShowLipsClock() override { shown += "lips "; }
  void ShowLogo() override { shown += "logo "; }
  void ShowCustomBox() override { shown += "box "; }
  void LoadCustomPicture(const std::string& path) override {
    if (!path.empty() && !readable.count(path)) throw Failure("Cannot load picture " + path + ": File not found");
    shown += "picture[" + path + "] ";
  }

  std::string shown;
  std::set<std::string> readable;
};

}  // namespace vorl::testing
