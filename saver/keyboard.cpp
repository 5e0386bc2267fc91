#include "saver/keyboard.h"

namespace vorl {

std::optional<Display> FocusedDisplay(const VisibleDisplays& v) {
  if (v.Picture1) return Display::Picture1;
  if (v.Picture2) return Display::Picture2;  // before its dial, Picture3
  if (v.Picture4) return Display::Picture4;
  if (v.An) return Display::An;
  return std::nullopt;
}

bool HasKeyHandler(Display display) { return display != Display::Picture3; }

bool IsCharacterKey(std::u16string_view text) {
  // Delete reports the DEL character on X11 but is an editing key, not a typed character.
  constexpr char16_t kDelete = 0x7F;
  return !text.empty() && !(text.size() == 1 && text[0] == kDelete);
}

}  // namespace vorl
