// Loading the user's picture for the custom picture display.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace vorl {

// Loads the picture at path (relative paths from the current folder) and keeps only its top-left
// part that fits in visible, since the box shows nothing beyond that. The empty path gives the
// empty picture. Throws Failure, with the reader's reason, for a missing file, a file that is
// no picture the reader knows, or one too large to decode within the allocation limit.
QImage loadPicture(const std::string& path, QSize visible);

}  // namespace vorl
