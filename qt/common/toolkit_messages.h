// Keeping a run that works silent: the toolkit's known harmless messages dropped, all others kept.
#pragma once

namespace vorl {

// Installs a message handler in front of the one in place that drops, and only drops:
// - the warning that XDG_RUNTIME_DIR is not set (a root shell, a service, a CI job). The toolkit
//   then uses a folder of its own, and the program keeps nothing there; the variable is left
//   unset, so the Wayland client library still refuses a relative WAYLAND_DISPLAY rather than
//   look for the compositor's socket in a shared folder such as /tmp;
// - the PNG decoder's warnings ("libpng warning: ..."), which name a damaged part of a picture
//   that it passes by (a chunk's check sum, a bad gamma value); it shows what it can read.
// Every other message, the program's own included, goes on to the handler that was in place.
// Call it once, before the QApplication is made.
void quietHarmlessToolkitMessages();

}  // namespace vorl
