/*
 * Builds the three preview pictures in memory, sizing each from its design box and then painting
 * it from a bitmap resource that is loaded for the purpose and deleted after use.
 */
#include "win32/setup_previews.h"

#include "core/setup_design.h"
#include "win32/clock_painting.h"
#include "win32/resource_ids.h"

namespace vorl {
namespace {

// Without a ratio argument the twips become design pixels, not those of a monitor's resolution.
std::unique_ptr<GdiPicture> pictureOfBox(const TwipsRect& box) {
  return std::make_unique<GdiPicture>(twipsToPixels(box.width), twipsToPixels(box.height));
}

// The resource at the picture's top-left on black, at its natural size.
void drawResource(GdiPicture& picture, int id) {
  const HBITMAP bitmap = loadPictureResource(id);
  picture.drawBitmap(bitmap, 0, 0);
  DeleteObject(bitmap);
}

}  // namespace

SetupPreviews makeSetupPreviews() {
  SetupPreviews previews{pictureOfBox(kFacePreviewTwips), pictureOfBox(kLipsPreviewTwips),
                         pictureOfBox(kLogoPreviewTwips)};
  // paintFace only borrows the numerals; the handle is deleted here afterwards.
  const HBITMAP numerals = loadPictureResource(VORL_NUMERALS_PICTURE);
  paintFace(*previews.face, numerals);
  DeleteObject(numerals);
  drawResource(*previews.lips, VORL_LIPS_PICTURE);
  drawResource(*previews.logo, VORL_LOGO_PICTURE_FIRST);
  return previews;
}

}  // namespace vorl
