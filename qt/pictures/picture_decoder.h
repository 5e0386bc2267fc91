// Loading the user's picture for the custom picture display.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace vorl {

// Loads the picture at path (relative paths from the current folder) and keeps only its top-left
// part that fits in visible, since the box shows nothing beyond that. The empty path gives the
// empty picture. Pixels the file leaves out are black. Throws Failure, with the reason, for a
// missing file, one that is not a regular file (a named pipe is never waited on), a file that is
// no picture a reader knows, or one too large to read or decode within the limits.
QImage decodePicture(const std::string& path, QSize visible);

}  // namespace vorl
