// The shape of a display's row: everything the program knows of a display besides its drawing.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/display.h"
#include "core/drawing.h"
#include "core/pictures.h"
#include "core/twips.h"

namespace vorl {

struct DisplayRow;

// A display is known by its row: each display defines its own beside its drawing (core/displays/),
// and the table of displays (core/display_table.h) lists them.
using DisplayKind = const DisplayRow*;

enum class TickKind {
  Still,       // never: the picture does not change
  EachSecond,  // just after each change of the wall-clock second
  Every100Ms,  // ten times a second
};

// A display's mode option in the setup dialog: a radio button with the caption.
struct SetupOption {
  const char* name;     // what the front ends call the control
  const char* caption;  // its text
  TwipsRect box;        // in the dialog's client area
  int stack;            // its place in the dialog's stacking order (see kSetupOwnControls)
  int tab;              // its place in the dialog's tab order
};

// A display's still picture in the setup dialog.
struct SetupPreview {
  const char* name;  // what the front ends call the control
  TwipsRect box;     // in the dialog's client area; the picture fills it
  int stack;         // its place in the dialog's stacking order (see kSetupOwnControls)
  // Draws the picture, in a box of the logical size, in device pixels at the ratio.
  void (*draw)(DrawList& out, PixelSize box, double ratio);
};

struct DisplayRow {
  const char* name;      // what the front ends call its surface
  const char* modeCode;  // as the settings file's mode record holds it
  TwipsRect box;         // its first place and its size in the saver window
  // Its place in the saver window's focus order: of the shown displays, the one earliest in it
  // holds the keyboard focus and takes the keys. One place a display.
  int focusPlace;
  TickKind tick;
  std::span<const Picture> pictures;  // the pictures it draws
  std::unique_ptr<Display> (*make)();
  SetupOption option;
  std::optional<SetupPreview> preview;  // none for a display the dialog does not preview
};

// A box's size in logical pixels.
inline PixelSize boxSize(const TwipsRect& box) { return {twipsToPixels(box.width), twipsToPixels(box.height)}; }

// The display's size in logical pixels.
inline PixelSize displaySize(DisplayKind kind) { return boxSize(kind->box); }

}  // namespace vorl
