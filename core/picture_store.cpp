/*
 * Hands out the user's picture or a program asset, which is read on first request.
 */
#include "core/picture_store.h"

namespace vorl {

const PixelImage& PictureStore::picture(Picture picture) const {
  const PictureAsset* asset = pictureAsset(picture);
  if (!asset) return custom_;
  // The pointer must lie inside kPictureAssets, since its distance from the start is the slot.
  PixelImage& held = assets_[static_cast<std::size_t>(asset - kPictureAssets.data())];
  if (held.empty()) held = read_(*asset);
  return held;
}

}  // namespace vorl
