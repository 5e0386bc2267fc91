// Which keys count as typed characters.
#pragma once

#include <string_view>

namespace vorl {

// A key that produces a character (letters, digits, space, Enter, Esc, Backspace, Tab, control
// characters) is a typed key; Shift, Ctrl, Alt, arrows and function keys produce no text.
bool isCharacterKey(std::u16string_view text);

}  // namespace vorl
