// A stand-in for the saver window's displays that notes what the saver start shows.
#pragma once

#include <set>
#include <string>

#include "core/failure.h"
#include "core/saver_start.h"

namespace vorl::testing {

// Notes each display shown, in order, in `shown`. A custom picture loads when its path is empty
// or in `readable`; any other path fails as a missing file does.
class FakeDisplays final : public SaverDisplays {
 public:
  void showAnalogClock() override { shown += "clock "; }
  void showLipsClock() override { shown += "lips "; }
  void showLogo() override { shown += "logo "; }
  void showCustomPicture() override { shown += "box "; }
  void loadCustomPicture(const std::string& path) override {
    if (!path.empty() && !readable.count(path)) throw Failure("Cannot load picture " + path + ": File not found");
    shown += "picture[" + path + "] ";
  }

  std::string shown;
  std::set<std::string> readable;
};

}  // namespace vorl::testing
