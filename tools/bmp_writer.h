// Writes palette images as uncompressed Windows BMP files with 4 or 8 bits per pixel.
#pragma once

#include "tools/indexed_image.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vorl::tools {

// Append a 16- or 32-bit number in little-endian order, as every Windows picture format stores it.
void Put16(QByteArray& out, int v);
void Put32(QByteArray& out, std::uint32_t v);

// Encodes `image` as a bottom-up BI_RGB bitmap with a BITMAPINFOHEADER. The colour table holds
// exactly the image's palette and biClrUsed says how many entries that is. Qt's own writer
// cannot do 4 bits per pixel and always writes a full table, hence this one.
QByteArray EncodeBmp(const IndexedImage& image, int bitsPerPixel);

// Writes EncodeBmp's bytes to `path`; throws std::runtime_error when the file cannot be written.
void WriteBmp(const QString& path, const IndexedImage& image, int bitsPerPixel);

}  // namespace vorl::tools
