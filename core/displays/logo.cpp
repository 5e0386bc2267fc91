/*
 * Each tick takes a frame number from logoTick and keeps it, so that draw can repeat the same
 * frame as often as needed without moving the sequence on.
 */
#include "core/displays/logo.h"

#include "core/display_table.h"

namespace vorl {

std::optional<PixelRect> Logo::tick(const TimeOfDay&) {
  shownFrame_ = logoTick(state_);
  const PixelSize size = displaySize(DisplayKind::Logo);
  return PixelRect{0, 0, size.width, size.height};
}

void Logo::draw(DrawList& out, double ratio) const {
  const PixelSize size = displaySize(DisplayKind::Logo);
  // This tests for presence, not value: frame 0 is a frame like the others.
  if (!shownFrame_) {
    drawOnBlack(out, size, ratio);
    return;
  }
  const Picture frame = logoFrame(*shownFrame_);
  drawOnBlack(out, size, ratio, frame, pictureAsset(frame)->size);
}

std::unique_ptr<Display> makeLogo() { return std::make_unique<Logo>(); }

void drawLogoPreview(DrawList& out, PixelSize box, double ratio) {
  drawOnBlack(out, box, ratio, Picture::LogoFrame0, pictureAsset(Picture::LogoFrame0)->size);
}

}  // namespace vorl
