/*
 * Finds a picture's row in kPictureAssets by linear search; Picture::Custom has none, giving
 * nullptr.
 */
#include "core/pictures.h"

namespace vorl {

const PictureAsset* pictureAsset(Picture picture) {
  for (const PictureAsset& asset : kPictureAssets)
    if (asset.picture == picture) return &asset;
  return nullptr;
}

}  // namespace vorl
