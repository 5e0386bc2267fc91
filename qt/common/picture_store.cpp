/*
 * Finds pictures by identifier, decoding the program's own at first use and keeping them. A failed
 * read leaves the slot null, so the next call tries again.
 */
#include "qt/common/picture_store.h"

#include <QString>
#include <string>

#include "core/failure.h"

namespace vorl {

const QImage& PictureStore::picture(Picture picture) const {
  if (picture == Picture::Custom) return custom_;
  const PictureAsset* asset = pictureAsset(picture);
  // The asset's position in kPictureAssets is also its slot in assets_.
  QImage& held = assets_[static_cast<std::size_t>(asset - kPictureAssets.data())];
  if (held.isNull()) {
    const QString path = QStringLiteral(":/") + QString::fromLatin1(asset->file);
    held = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (held.isNull()) throw Failure(std::string("cannot read the embedded picture ") + asset->file);
  }
  return held;
}

}  // namespace vorl
