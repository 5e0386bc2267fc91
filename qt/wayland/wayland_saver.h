// A saver run on Wayland through the saver's own connection to the compositor.
#pragma once

#include <string>

namespace vorl {

// Whether a saver run should speak to the compositor itself: WAYLAND_DISPLAY names one, the
// toolkit is not told to use another platform, and no X window is named to draw into.
bool wantsWaylandSaver();

// Runs the saver until it ends, with an event loop of its own that needs no window system
// connection of the toolkit's. A quiet end ends the process. Returns false at once when no
// compositor offers what the saver needs (the caller then runs the toolkit's saver), and true
// with the failure's message when the run ended with a failure that nothing trapped; the event
// loop is gone by then, so that the caller can show the message with a toolkit of its own.
bool runWaylandSaver(int& argc, char** argv, std::string& failure);

}  // namespace vorl
