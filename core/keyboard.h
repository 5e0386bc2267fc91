// Which display holds the keyboard focus, and which keys count as typed characters.
#pragma once

#include <optional>
#include <string_view>

namespace vorl {

// The saver window's displays that can take the focus, by their place in the focus order.
enum class FocusableDisplay { LipsClock = 0, ClockFace = 1, ClockDial = 14, CustomPicture = 15, Logo = 16 };

struct ShownDisplays {
  bool lipsClock = false;
  bool analogClock = false;  // the face; its dial is shown with it
  bool customPicture = false;
  bool logo = false;
};

// The shown display first in the focus order; nothing when no display is shown.
std::optional<FocusableDisplay> focusedDisplay(const ShownDisplays& shown);

// Only the four displays themselves take keys; the clock's dial does not.
bool hasKeyHandler(FocusableDisplay display);

// A key that produces a character (letters, digits, space, Enter, Esc, Backspace, Tab, control
// characters) is a typed key; Shift, Ctrl, Alt, arrows and function keys produce no text.
bool isCharacterKey(std::u16string_view text);

}  // namespace vorl
