// Window-manager hints for the saver window that Qt has no flag for.
#pragma once

class QWidget;

namespace vorl {

// Asks the window manager, before the window is first shown, to leave it out of the task bar
// and the pager. Does nothing off X11.
void keepOutOfTaskBar(QWidget* window);

// Gives the window a black background in the X server and stops its expose events, so that the
// server alone fills what moving child windows uncover and the program never repaints the
// window or keeps a back buffer for it. Only for a window with nothing drawn by the toolkit.
void leavePaintingToServer(QWidget* window);

}  // namespace vorl
