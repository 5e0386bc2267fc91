// The program's own icon, the clock of its desktop entry, for the title bar and the task bar.
#pragma once

#include <QIcon>

namespace vorl {

// The icon theme's "vorl", which the package installs beside the desktop entry, so that a theme
// that draws its own wins; without it the same clock, built into the program.
QIcon programIcon();

}  // namespace vorl
