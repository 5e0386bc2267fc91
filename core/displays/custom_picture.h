// The custom picture: a picture file of the user's choice, still, at its natural size, cut to its box.
#pragma once

#include <optional>

#include "core/display.h"
#include "core/display_row.h"

namespace vorl {

// Black until its picture is loaded: the user's picture, as the session holds it once loaded
// (only the part the box shows), at its top-left corner. A smaller picture leaves the rest black.
class CustomPicture final : public Display {
 public:
  std::optional<PixelRect> tick(const TimeOfDay&) override { return std::nullopt; }
  void draw(DrawList& out, double ratio) const override;
};

extern const DisplayRow kCustomPictureRow;

}  // namespace vorl
