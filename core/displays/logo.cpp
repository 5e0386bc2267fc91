#include "core/displays/logo.h"

namespace vorl {
namespace {

// The logo's first place and its size in the saver window.
constexpr TwipsRect kBox{-15, 15, 5265, 2910};

std::unique_ptr<Display> make() { return std::make_unique<Logo>(); }

// The logo as the setup dialog previews it: frame 0.
void drawPreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio, Picture::LogoFrame0, pictureAsset(Picture::LogoFrame0)->size);
}

constexpr Picture kPictures[] = {Picture::LogoFrame0, Picture::LogoFrame1, Picture::LogoFrame2, Picture::LogoFrame3,
                                 Picture::LogoFrame4};

}  // namespace

std::optional<PixelRect> Logo::tick(const TimeOfDay&) {
  shownFrame_ = logoTick(state_);
  const PixelSize size = boxSize(kBox);
  return PixelRect{0, 0, size.width, size.height};
}

void Logo::draw(DrawList& out, double ratio) const {
  const PixelSize size = boxSize(kBox);
  if (!shownFrame_) {
    drawOnBlack(out, size, ratio);
    return;
  }
  const Picture frame = logoFrame(*shownFrame_);
  drawOnBlack(out, size, ratio, frame, pictureAsset(frame)->size);
}

constexpr DisplayRow kLogoRow{
    .name = "logo",
    .modeCode = "3",
    .box = kBox,
    .focusPlace = 16,  // after the custom picture
    .tick = TickKind::Every100Ms,
    .pictures = kPictures,
    .make = &make,
    .option = {"logoOption", "Vantrel Logo", {315, 5760, 1950, 255}, 40, 18},
    .preview = SetupPreview{"logoPreview", {255, 3060, 5535, 2700}, 30, &drawPreview},
};

}  // namespace vorl
