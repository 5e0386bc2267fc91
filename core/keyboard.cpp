#include "core/keyboard.h"

namespace vorl {

std::optional<FocusableDisplay> focusedDisplay(const ShownDisplays& shown) {
  if (shown.lipsClock) return FocusableDisplay::LipsClock;
  if (shown.analogClock) return FocusableDisplay::ClockFace;  // before its dial
  if (shown.customPicture) return FocusableDisplay::CustomPicture;
  if (shown.logo) return FocusableDisplay::Logo;
  return std::nullopt;
}

bool hasKeyHandler(FocusableDisplay display) { return display != FocusableDisplay::ClockDial; }

bool isCharacterKey(std::u16string_view text) {
  // Delete reports the DEL character on X11 but is an editing key, not a typed character.
  constexpr char16_t kDelete = 0x7F;
  return !text.empty() && !(text.size() == 1 && text[0] == kDelete);
}

}  // namespace vorl
