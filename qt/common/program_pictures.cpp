/*
 * Looks up the asset's file among the compiled-in resources, decodes it with QImage and converts
 * it through pixelsOf; a null image becomes a Failure.
 */
#include "qt/common/program_pictures.h"

#include <QImage>
#include <QString>
#include <string>

#include "core/failure.h"
#include "qt/common/pixel_image.h"

namespace vorl {

PixelImage readProgramPicture(const PictureAsset& asset) {
  const QImage picture(QStringLiteral(":/") + QString::fromLatin1(asset.file));
  if (picture.isNull()) throw Failure(std::string("cannot read the embedded picture ") + asset.file);
  return pixelsOf(picture);
}

}  // namespace vorl
