// The settings file's single-byte character sets and the conversion of the program's UTF-8 texts to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorl {

enum class TextCodec {
  Latin1,       // ISO-8859-1: every byte is the code point of the same number
  Windows1252,  // ISO-8859-1 with printable characters (euro sign, quotes, dashes) in 0x80 to 0x9F
};

// The set the settings file uses where the program runs: the one older installations on each
// system wrote, a fixed table and never the system's code page.
#ifdef _WIN32
inline constexpr TextCodec kNativeTextCodec = TextCodec::Windows1252;
#else
inline constexpr TextCodec kNativeTextCodec = TextCodec::Latin1;
#endif

// The set's name as a message shows it: "ISO-8859-1" or "Windows-1252".
const char* codecName(TextCodec codec);

// Nothing when the text is not valid UTF-8 or holds a character the set cannot store.
std::optional<std::string> encodeText(TextCodec codec, std::string_view utf8);

// Every byte decodes; the five bytes Windows-1252 leaves unassigned stand for the control
// characters of the same number, as Windows itself reads them, so they round-trip.
std::string decodeText(TextCodec codec, std::string_view bytes);

}  // namespace vorl
