// Window-manager hints for the saver window that Qt has no flag for.
#pragma once

class QWidget;

namespace vorl {

// Asks the window manager, before the window is first shown, to leave it out of the task bar
// and the pager. Does nothing off X11.
void KeepOutOfTaskBar(QWidget* window);

}  // namespace vorl
