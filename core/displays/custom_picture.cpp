#include "core/displays/custom_picture.h"

namespace vorl {
namespace {

// The box's first place and its size in the saver window.
constexpr TwipsRect kBox{45, -60, 5670, 3225};

std::unique_ptr<Display> make() { return std::make_unique<CustomPicture>(); }

constexpr Picture kPictures[] = {Picture::Custom};

}  // namespace

void CustomPicture::draw(DrawList& out, double ratio) const {
  drawOnBlack(out, boxSize(kBox), ratio, Picture::Custom, boxSize(kBox));
}

// The dialog does not preview the custom picture.
constexpr DisplayRow kCustomPictureRow{
    .name = "customPicture",
    .modeCode = "4",
    .box = kBox,
    .focusPlace = 15,  // after the clock face's parts and the stores of the logo's frames, which take no keys
    .tick = TickKind::Still,
    .pictures = kPictures,
    .make = &make,
    .option = {"customOption", "Custom BMP Logo", {300, 6135, 2025, 255}, 10, 20},
    .preview = std::nullopt,
};

}  // namespace vorl
