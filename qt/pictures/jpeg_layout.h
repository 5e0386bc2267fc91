// What a JPEG file's headers say about the memory its decoder needs before the first row comes out.
#pragma once

#include <QIODevice>
#include <cstdint>
#include <optional>

namespace vorl {

// A JPEG stored in one interleaved scan is decoded a row of blocks at a time, so its top rows
// come out after reading only them, whatever its size. A progressive one, or one whose
// components come in scans of their own, is decoded only after every scan is read, into a
// buffer that holds every block of the whole picture: two bytes for each of the 64 coefficients
// of each 8 x 8 block of each component (some 150 MB for a 50-megapixel photo).
struct JpegLayout {
  int width = 0;
  int height = 0;
  bool wholePictureBuffer = false;
  std::uint64_t wholePictureBytes = 0;  // that buffer's size, when there is one
};

// Reads the headers from the device's start up to the first scan. Nothing for bytes that are no
// JPEG, or whose headers end or break before the first scan; the decoder refuses those itself.
std::optional<JpegLayout> readJpegLayout(QIODevice& device);

}  // namespace vorl
