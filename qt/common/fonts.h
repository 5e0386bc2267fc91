// Finding the program's typeface through the font configuration, and loading that configuration early.
#pragma once

#include <optional>
#include <string>

namespace vorl {

// The file of the installed bold face of the family, as fontconfig matches it; nothing when the
// match is another family (fontconfig always offers some face).
std::optional<std::string> boldFontFile(const char* family);

// The program's texts are in Arial bold, or its metric twin Liberation Sans Bold: the file of
// whichever is installed, Liberation Sans first; nothing when neither is.
std::optional<std::string> dialogFontFile();

// Starts loading the system's font configuration on a thread of its own and returns at once.
// The setup dialog's texts need it; loading it takes a good part of the dialog's start, and the
// toolkit would otherwise do it on the user-interface thread only when the first text is drawn.
// The configuration is shared: whoever asks first loads it, the other finds it loaded.
void warmUpFonts();

}  // namespace vorl
