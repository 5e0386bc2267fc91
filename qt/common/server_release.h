// Giving the screen back at the end of a run, even while a thread of the program cannot end yet.
#pragma once

namespace vorl {

// Closes the program's side of a connection to the window system at once, so that the server
// takes the program's windows away. A read from a share that stopped answering can keep a thread
// waiting in the kernel after the program has ended; until it returns, the program's connections
// stay open, and its windows would keep covering the screen.
void releaseServer(int connectionSocket);

}  // namespace vorl
