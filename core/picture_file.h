// A picture file's bytes, read with the checks that keep a hostile or stuck file from holding up the program.
#pragma once

#include <cstddef>
#include <string>

#include "core/platform/file.h"

namespace vorl {

// A picture file may hold at most this many bytes; a larger one is no picture the box could use.
inline constexpr std::size_t kMaxPictureFileBytes = 64 * 1024 * 1024;

// The whole content of the regular file at path (UTF-8; a relative path from the current
// folder). Throws Failure, naming path, for a missing file, one that is not a regular file (a
// named pipe is never waited on), a failed read, or a file larger than kMaxPictureFileBytes.
std::string readPictureFile(const std::string& path);

// Opens the picture file at path (UTF-8) for reading, or throws Failure, naming path, for a
// missing file or one that is not a regular file. A reader is given the file opened here and
// never opens it itself: the platform's open refuses anything but a regular file without
// blocking, where a named pipe would hold a reader forever.
void openPictureFile(platform::File& file, const std::string& path);

// Why a file larger than kMaxPictureFileBytes is refused.
std::string pictureFileTooLarge();

// Throws the failure of a picture that cannot be loaded, naming path and the reason.
[[noreturn]] void refusePicture(const std::string& path, const std::string& reason);

}  // namespace vorl
