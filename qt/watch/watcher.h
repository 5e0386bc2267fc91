// `vorl --watch [SECONDS]`: stays in the person's session and starts the saver each time they
// have given no input for the wait.
#pragma once

#include <chrono>
#include <optional>

namespace vorl {

// Runs the watcher until the session's display goes or the dialog stops it; returns the exit
// status when it cannot run (another watcher of this display runs, no idle time to follow).
// Without a wait, the autostart entry's, else the default.
int runWatcher(int& argc, char** argv, std::optional<std::chrono::seconds> wait);

}  // namespace vorl
