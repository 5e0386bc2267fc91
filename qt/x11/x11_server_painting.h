// Leaving a window's painting to the X server.
#pragma once

class QWidget;

namespace vorl {

// Gives the window a black background in the X server and stops its expose events, so that the
// server alone fills what moving child windows uncover and the program never repaints the
// window or keeps a back buffer for it. Only for a window with nothing drawn by the toolkit.
// Does nothing off X11.
void leavePaintingToServer(QWidget* window);

}  // namespace vorl
