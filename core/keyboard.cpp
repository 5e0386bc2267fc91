#include "core/keyboard.h"

namespace vorl {

bool isCharacterKey(std::u16string_view text) {
  // Delete reports the DEL character on X11 but is an editing key, not a typed character.
  constexpr char16_t kDelete = 0x7F;
  return !text.empty() && !(text.size() == 1 && text[0] == kDelete);
}

}  // namespace vorl
