/*
 * Draws the black box first and the picture over it, which drawOnBlack leaves out while its size
 * is empty.
 */
#include "core/displays/custom_picture.h"

#include "core/display_table.h"

namespace vorl {

void CustomPicture::draw(DrawList& out, double ratio) const {
  drawOnBlack(out, displaySize(DisplayKind::CustomPicture), ratio, Picture::Custom, picture_);
}

std::unique_ptr<Display> makeCustomPicture() { return std::make_unique<CustomPicture>(); }

}  // namespace vorl
