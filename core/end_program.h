// endProgram: the one way a run ends once the window system is up.
#pragma once

namespace vorl {

// Ends the process at once with status 0: no further handler runs, no unload step, no
// destructor. The settings file is never held open between events, and its writes are not
// buffered in the process, so nothing is lost; the window system removes the windows when the
// connection closes.
[[noreturn]] void endProgram();

}  // namespace vorl
