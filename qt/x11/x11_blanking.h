// Keeping the X server's own screen saver from blanking the screen over a saver run.
#pragma once

class QObject;

namespace vorl {

// Suspends the server's screen saver for as long as the program's connection lasts (the
// MIT-SCREEN-SAVER extension's Suspend); where the extension is missing, resets the server's
// idle time every few seconds for as long as owner lives. Display power management is left
// alone. Does nothing off X11.
void holdOffServerBlanking(QObject* owner);

}  // namespace vorl
