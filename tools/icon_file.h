// Encodes the program's icon as files: a PNG picture, and a Windows icon file of several sizes.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace vorl::tools {

// `picture` as PNG bytes; throws std::runtime_error when it cannot be encoded.
QByteArray EncodePng(const QImage& picture);

// The square `pictures` as one Windows icon file (.ico), an entry each in the order given. Those
// smaller than 256 pixels are stored as 32-bit bitmaps with their alpha channel, and with the
// 1-bit mask that screens without alpha blending draw from; the one of 256 pixels is stored as
// PNG, as Windows reads it since Vista, which keeps it a tenth of its size as a bitmap. Throws
// std::invalid_argument for an empty list, or a picture that is not square or larger than 256.
QByteArray EncodeIconFile(const std::vector<QImage>& pictures);

}  // namespace vorl::tools
