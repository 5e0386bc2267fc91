// Requests on a window made by another program, which the saver draws into.
#pragma once

#include <QSize>
#include <cstdint>

namespace vorl {

// Makes the window's background black and clears it, so that the server keeps it black.
void paintBlack(std::uint32_t window);
// The window's size in device pixels; empty off X11 or when the window is gone.
QSize windowSize(std::uint32_t window);
// Whether the server says the window no longer exists (never off X11).
bool windowGone(std::uint32_t window);

}  // namespace vorl
