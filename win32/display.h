// One display of the saver: its picture, its place in the window, and when it next changes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/keyboard.h"
#include "core/time_of_day.h"
#include "core/twips.h"
#include "win32/gdi_picture.h"

namespace vorl {

class Display {
 public:
  Display(FocusableDisplay place, const TwipsRect& design)
      : place_(place), design_(design), picture_(twipsToPixels(design.width), twipsToPixels(design.height)) {}
  virtual ~Display() = default;

  FocusableDisplay place() const { return place_; }
  const TwipsRect& design() const { return design_; }
  GdiPicture& picture() { return picture_; }

  // Draws the first picture; returns when to tick next, or nothing when it never changes.
  virtual std::optional<std::chrono::milliseconds> start(const TimeOfDay& now) = 0;
  // Draws what changed; returns true when the picture changed, and sets when to tick next.
  virtual bool tick(const TimeOfDay& now, std::optional<std::chrono::milliseconds>& next) = 0;

 private:
  FocusableDisplay place_;
  TwipsRect design_;
  GdiPicture picture_;
};

std::unique_ptr<Display> makeAnalogClock();
std::unique_ptr<Display> makeLipsClock();
std::unique_ptr<Display> makeLogo();
// The custom picture's box, black until load() puts a picture in it.
class CustomPictureDisplay;
std::unique_ptr<CustomPictureDisplay> makeCustomPicture();

class CustomPictureDisplay : public Display {
 public:
  using Display::Display;
  // The empty path gives the empty picture; throws Failure when the file holds no bitmap.
  virtual void load(const std::string& utf8Path) = 0;
};

}  // namespace vorl
