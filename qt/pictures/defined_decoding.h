// Decoding the top-left part of a picture file so that every pixel comes from the file or is black.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>

#include "core/picture_file.h"
#include "core/platform/file.h"

namespace vorl {

// A decoded picture may take at most this many megabytes, so that a huge or hostile file is a
// load failure instead of an exhausted machine.
inline constexpr int kAllocationLimitMb = 64;
// The buffer a progressive JPEG (or one whose components come in scans of their own) is decoded
// into holds the whole picture's coefficients: some 3 bytes a pixel for a photo, 6 for one
// without colour subsampling. This bound lets a progressive 50-megapixel photo load (150 MB)
// and stops a header that claims a picture of gigapixels.
inline constexpr std::uint64_t kMaxJpegWholePictureBytes = std::uint64_t(256) * 1024 * 1024;

// Decodes the open file of fileBytes bytes with the toolkit's readers and gives the top-left
// part of at most keep. A reader that can decode a part (JPEG) decodes only that part, so a
// photo of any size the format allows loads; any other decodes the whole picture within the
// allocation limit and the part is kept. Pixels the file leaves out (data cut short, run-length
// codes that skip or stop early) are black instead of whatever memory held, the same on every
// run. The result is 32 bits a pixel, with alpha only when the file has it. Throws Failure,
// naming path, for bytes that are no picture a reader knows, a picture too large for the
// limits, or a reader that cannot be shown to give defined pixels.
QImage decodeDefined(platform::File& file, std::uint64_t fileBytes, const std::string& path, QSize keep);

}  // namespace vorl
