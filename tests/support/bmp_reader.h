// A bitmap file reader for tests: the uncompressed files the program's pictures and the tests' reference pictures are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/pixels.h"

namespace vorl::testing {

// The pixels of an uncompressed bitmap file of 1, 4, 8 (with its palette), 24 or 32 bits a pixel,
// its rows stored from the bottom or from the top. Throws std::runtime_error for anything else or
// a file cut short.
PixelImage readBmp(const std::vector<std::uint8_t>& bytes);

// The file at path read as above; throws std::runtime_error, naming it, when it cannot be read.
PixelImage readBmpFile(const std::string& path);

}  // namespace vorl::testing
