// The pictures a drawing may name: the program's own, read through the front end when first drawn, and the user's.
#pragma once

#include <array>
#include <functional>

#include "core/pictures.h"
#include "core/pixels.h"

namespace vorl {

// The program's pictures are compiled into each front end in its own way (Qt resources, Windows
// bitmap resources); the front end's reader turns one into pixels, once, the first time it is
// drawn. The user's picture is empty until it is loaded.
class PictureStore {
 public:
  // Reads one of the program's pictures; throws Failure when it cannot.
  using Reader = std::function<PixelImage(const PictureAsset&)>;

  explicit PictureStore(Reader read) : read_(std::move(read)) {}

  const PixelImage& picture(Picture picture) const;
  void setCustom(PixelImage picture) { custom_ = std::move(picture); }

 private:
  Reader read_;
  mutable std::array<PixelImage, kPictureAssets.size()> assets_;
  PixelImage custom_;
};

}  // namespace vorl
