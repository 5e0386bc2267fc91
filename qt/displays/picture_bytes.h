// Reading a picture file's bytes without waiting on a named pipe or a device.
#pragma once

#include <QByteArray>
#include <string>

namespace vorl {

// A picture file may hold at most this many bytes; a larger one is no picture the box could use.
inline constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// The whole content of the regular file at path. Throws Failure for a missing or unreadable
// file, for anything that is not a regular file (a named pipe, a socket, a device, a folder),
// and for a file larger than kMaxPictureFileBytes.
QByteArray readPictureBytes(const std::string& path);

}  // namespace vorl
