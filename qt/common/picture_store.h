// The pictures a drawing may name: the program's own from its resources, and the user's once loaded.
#pragma once

#include <QImage>
#include <array>

#include "core/pictures.h"

namespace vorl {

// The program's pictures are read from the resources when first drawn, each once, in the
// toolkit's 32-bit format, so that drawing them needs no conversion.
class PictureStore {
 public:
  // The picture; a null image for the user's before it is loaded.
  const QImage& picture(Picture picture) const;
  void setCustom(QImage picture) { custom_ = std::move(picture); }

 private:
  mutable std::array<QImage, kPictureAssets.size()> assets_;
  QImage custom_;
};

}  // namespace vorl
