// The custom picture: a picture file of the user's choice, still, at its natural size, cut to its box.
#pragma once

#include <optional>

#include "core/display.h"
#include "core/display_row.h"

namespace vorl {

// Black until its picture is loaded. The front end loads the picture (keeping only the part the
// box shows) and holds it; the display only knows its size.
class CustomPicture final : public Display {
 public:
  std::optional<PixelRect> tick(const TimeOfDay&) override { return std::nullopt; }
  void draw(DrawList& out, double ratio) const override;

  // The loaded picture's size in logical pixels; an empty picture shows nothing but black.
  void setPicture(PixelSize size) { picture_ = size; }

 private:
  PixelSize picture_;
};

extern const DisplayRow kCustomPictureRow;

}  // namespace vorl
