// Which display holds the keyboard focus, and which keys count as typed characters.
#pragma once

#include <optional>
#include <string_view>

namespace vorl {

// The focusable controls of the saver window that can be shown, with their tab indexes.
enum class Display { Picture1 = 0, Picture2 = 1, Picture3 = 14, Picture4 = 15, An = 16 };

struct VisibleDisplays {
  bool Picture1 = false;
  bool Picture2 = false;  // the face; the dial Picture3 is shown with it
  bool Picture4 = false;
  bool An = false;
};

// The shown control with the lowest tab index; nothing when no display is shown.
std::optional<Display> FocusedDisplay(const VisibleDisplays& visible);

// Only the four displays have a key handler; the dial has none.
bool HasKeyHandler(Display display);

// A key that produces a character (letters, digits, space, Enter, Esc, Backspace, Tab, control
// characters) raises the key press; Shift, Ctrl, Alt, arrows and function keys produce no text.
bool IsCharacterKey(std::u16string_view text);

}  // namespace vorl
