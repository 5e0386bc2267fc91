// The X server's monitors as it reports them now.
#pragma once

#include <QRect>
#include <cstddef>
#include <vector>

namespace vorl {

// The active RandR monitors in device pixels, the primary one's index in primary; where RandR
// lists one monitor but Xinerama several heads, the heads, the first of them primary. False off
// X11 or with neither; the toolkit's screens then serve. Asked of the server directly: the
// toolkit's screens miss changes of a monitor's size.
bool x11Monitors(std::vector<QRect>& monitors, std::size_t& primary);

}  // namespace vorl
