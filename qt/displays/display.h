// The shape every display of the saver has: it owns its surface and pictures, starts, then ticks.
#pragma once

#include <QRect>
#include <chrono>
#include <memory>
#include <optional>

#include "core/keyboard.h"
#include "core/time_of_day.h"
#include "qt/displays/display_surface.h"

namespace vorl {

// What a step of a display did and when it wants the next one.
struct DisplayStep {
  std::optional<QRect> changed;                   // the part of the surface that changed, if any
  std::optional<std::chrono::milliseconds> next;  // until the next tick; nothing for a still display
};

// A display is a small state machine: start() shows its first picture, each tick(now) advances it
// and returns at once. The saver window only schedules the ticks, moves the surface and ends the
// run on input; everything the display shows is its own.
class Display {
 public:
  virtual ~Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  virtual DisplayStep start(const TimeOfDay& now) = 0;
  virtual DisplayStep tick(const TimeOfDay& now) = 0;
  // Its place in the saver window's focus order, which also decides the stacking.
  virtual FocusableDisplay place() const = 0;

  DisplaySurface& surface() { return *surface_; }
  const DisplaySurface& surface() const { return *surface_; }

 protected:
  // The surface is a child of the window at its design place, hidden until the display starts.
  Display(QWidget* window, const char* name, const TwipsRect& design)
      : surface_(std::make_unique<DisplaySurface>(window, name, design)) {}

 private:
  std::unique_ptr<DisplaySurface> surface_;
};

}  // namespace vorl
