/*
 * Holds the fixed table of display rows and the lookups over it. A DisplayKind is the address of
 * its row, so kinds are compared as pointers, while mode codes are compared as text.
 */
#include "core/display_table.h"

#include <algorithm>
#include <array>

#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"

namespace vorl {
namespace {

constexpr std::array kDisplays{
    &kAnalogClockRow,    // "1"
    &kLipsClockRow,      // "2"
    &kLogoRow,           // "3"
    &kCustomPictureRow,  // "4"
};

}  // namespace

std::span<const DisplayKind> displays() { return kDisplays; }

std::size_t displayIndex(DisplayKind kind) {
  // A kind outside the table, nullptr included, gives the table's size, 4, for which displayAt
  // returns nullptr.
  return static_cast<std::size_t>(std::find(kDisplays.begin(), kDisplays.end(), kind) - kDisplays.begin());
}

DisplayKind displayAt(std::size_t index) { return index < kDisplays.size() ? kDisplays[index] : nullptr; }

DisplayKind displayForModeCode(std::string_view code) {
  for (const DisplayKind kind : kDisplays)
    if (code == kind->modeCode) return kind;
  return nullptr;
}

DisplayKind focusedDisplay(std::span<const DisplayKind> shown) {
  DisplayKind focused = nullptr;
  // The lowest focusPlace wins, whatever the order of shown.
  for (const DisplayKind kind : shown)
    if (!focused || kind->focusPlace < focused->focusPlace) focused = kind;
  return focused;
}

}  // namespace vorl
