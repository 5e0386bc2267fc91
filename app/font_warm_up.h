// Reading the font configuration in the background while the window system starts.
#pragma once

namespace vorl {

// Starts loading the system's font configuration on a thread of its own and returns at once.
// The setup dialog's texts need it; loading it takes a good part of the dialog's start, and the
// toolkit would otherwise do it on the user-interface thread only when the first text is drawn. The configuration is shared: whoever asks first loads it, the
// other finds it loaded.
void WarmUpFonts();

}  // namespace vorl
