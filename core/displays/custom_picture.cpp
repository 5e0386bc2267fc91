#include "core/displays/custom_picture.h"

#include "core/display_table.h"

namespace vorl {

void CustomPicture::draw(DrawList& out, double ratio) const {
  const PixelSize box = displaySize(DisplayKind::CustomPicture);
  drawOnBlack(out, box, ratio, Picture::Custom, box);
}

std::unique_ptr<Display> makeCustomPicture() { return std::make_unique<CustomPicture>(); }

}  // namespace vorl
