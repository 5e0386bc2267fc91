// Decoding a picture file's bytes so that every pixel comes from the file or is black.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>

namespace vorl {

// A decoded picture may take at most this many megabytes, so that a huge or hostile file is a
// load failure instead of an exhausted machine.
inline constexpr int kAllocationLimitMb = 64;

// Decodes bytes with the toolkit's readers and gives the top-left part of at most keep. Pixels
// the file leaves out (data cut short, run-length codes that skip or stop early) are black
// instead of whatever memory held, the same on every run. The result is 32 bits a pixel, with
// alpha only when the file has it. Throws Failure, naming path, for bytes that are no picture a
// reader knows, a picture too large for the allocation limit, or a reader that does not decode
// into the picture prepared for it.
QImage decodeDefined(const QByteArray& bytes, const std::string& path, QSize keep);

}  // namespace vorl
