// Conversion between the program's UTF-8 texts and the settings file's single-byte character set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorl {

// The settings file stores one byte per character in ISO-8859-1.
// Returns nothing when the text is not valid UTF-8 or holds a character above U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);

std::string latin1ToUtf8(std::string_view latin1);

}  // namespace vorl
