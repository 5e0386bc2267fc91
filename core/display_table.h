// The saver's displays, one row each: everything the program knows of a display besides its drawing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/display.h"
#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "core/pictures.h"
#include "core/twips.h"

namespace vorl {

// In the order of their mode codes, which is also the order of the setup dialog's options.
enum class DisplayKind { AnalogClock, LipsClock, Logo, CustomPicture };

enum class TickKind {
  Still,       // never: the picture does not change
  EachSecond,  // just after each change of the wall-clock second
  Every100Ms,  // ten times a second
};

struct DisplayRow {
  DisplayKind kind;
  const char* name;      // what the front ends call its surface and its option
  const char* modeCode;  // as the settings file's mode record holds it
  TwipsRect box;         // its first place and its size in the saver window
  int focusPlace;        // its place in the saver window's focus order (see kDisplayTable)
  const char* option;    // the caption of its option in the setup dialog
  TickKind tick;
  std::span<const Picture> pictures;  // the pictures it draws
  std::unique_ptr<Display> (*make)();
  // Its still picture in the setup dialog, in a box of the logical size; none for the custom
  // picture, which the dialog does not preview.
  void (*drawPreview)(DrawList& out, PixelSize box, double ratio);
};

inline constexpr Picture kAnalogClockPictures[] = {Picture::NumeralPanels};
inline constexpr Picture kLipsClockPictures[] = {Picture::Lips};
inline constexpr Picture kLogoPictures[] = {Picture::LogoFrame0, Picture::LogoFrame1, Picture::LogoFrame2,
                                            Picture::LogoFrame3, Picture::LogoFrame4};
inline constexpr Picture kCustomPicturePictures[] = {Picture::Custom};

// The focus places are the saver window's tab order as designed: the lips clock first, then the
// clock face (its numeral panels and its dial, which take no keys, follow it), the custom picture
// and the logo after the stores of the logo's frames. The shown display earliest in that order
// holds the keyboard focus and takes the keys; with one display shown at a time it is always
// that one.
inline constexpr std::array<DisplayRow, 4> kDisplayTable{{
    {DisplayKind::AnalogClock,
     "analogClock",
     "1",
     {-15, 15, 2610, 2475},
     1,
     "Analog Clock",
     TickKind::EachSecond,
     kAnalogClockPictures,
     &makeAnalogClock,
     &drawClockFacePreview},
    {DisplayKind::LipsClock,
     "lipsClock",
     "2",
     {105, -15, 5055, 3015},
     0,
     "Lips Clock",
     TickKind::EachSecond,
     kLipsClockPictures,
     &makeLipsClock,
     &drawLipsPreview},
    {DisplayKind::Logo,
     "logo",
     "3",
     {-15, 15, 5265, 2910},
     16,
     "Vantrel Logo",
     TickKind::Every100Ms,
     kLogoPictures,
     &makeLogo,
     &drawLogoPreview},
    {DisplayKind::CustomPicture,
     "customPicture",
     "4",
     {45, -60, 5670, 3225},
     15,
     "Custom BMP Logo",
     TickKind::Still,
     kCustomPicturePictures,
     &makeCustomPicture,
     nullptr},
}};

const DisplayRow& displayRow(DisplayKind kind);

// The display's size in logical pixels.
PixelSize displaySize(DisplayKind kind);

// The display whose mode code equals the text exactly, case and blanks significant.
const DisplayRow* displayForModeCode(std::string_view code);

// Of the shown displays, the one that holds the keyboard focus: the first in the focus order.
std::optional<DisplayKind> focusedDisplay(std::span<const DisplayKind> shown);

}  // namespace vorl
