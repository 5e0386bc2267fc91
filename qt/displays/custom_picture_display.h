// The custom picture display: a picture file of the user's choice, still, at its natural size.
#pragma once

#include <string>

#include "qt/displays/display.h"

namespace vorl {

// The box is shown before its picture is loaded, so a picture that fails to load leaves a black
// box on the screen.
class CustomPictureDisplay final : public Display {
 public:
  explicit CustomPictureDisplay(QWidget* window);

  DisplayStep start(const TimeOfDay& now) override;
  DisplayStep tick(const TimeOfDay& now) override;
  FocusableDisplay place() const override { return FocusableDisplay::CustomPicture; }

  // Shows the picture at path; the empty path gives the empty picture. Throws Failure when the
  // file is missing or holds no picture the loader reads.
  void load(const std::string& path);
};

}  // namespace vorl
