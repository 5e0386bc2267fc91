// The setup dialog as designed: its controls, where each lies, which lies in front, the tab order, where the dialog
// opens.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/display_row.h"
#include "core/drawing.h"
#include "core/twips.h"

namespace vorl {

inline constexpr int kSetupWidthTwips = 5790;
inline constexpr int kSetupHeightTwips = 7575;
inline constexpr const char* kSetupTitle = "Screen Saver Setup";

// The open-file dialog's one filter: every file, with or without a dot in its name.
inline constexpr const char* kBrowseFilterName = "All Files (*.*)";
inline constexpr const char* kBrowseFilterPattern = "*.*";

enum class SetupControlKind {
  Option,        // the display's mode option: a radio button with the display's caption
  Preview,       // a still picture of the display
  PathBox,       // the custom picture's path, a single-line text box
  PathLabel,     // "Full File Path"
  BrowseButton,  // opens the open-file dialog
  ExitButton,    // saves and closes
  WatchCheck,    // "Start after": whether the saver starts by itself (Linux)
  WatchMinutes,  // after how many minutes without input, 1 to 99 (Linux)
  WatchLabel,    // "minutes without input" (Linux)
};

// The front end a dialog is made for: the Linux dialog has one row more, the watcher's.
enum class SetupPlatform { Linux, Windows };

struct SetupControl {
  SetupControlKind kind;
  DisplayKind display;  // of an option or a preview; nothing for the others
  const char* name;     // what the front ends call it
  const char* caption;  // nothing for a preview
  TwipsRect box;
  double fontPoints;       // Arial, bold
  std::optional<int> tab;  // its place in the tab order; nothing for a control that takes no focus
  int stack;               // its place in the stacking order: see kSetupOwnControls
};

// The dialog's own controls, those of no display: the displays' options and previews come from
// their rows (SetupOption, SetupPreview in core/display_row.h) and go between these.
//
// The stacking order, topmost first, is that of the stacking places: where two controls overlap,
// the earlier lies in front. Only two pairs do: the path box (20) over the right end of its label
// (100), the clock face's preview (70) over the left part of the lips' (80). The places run in
// tens, so that a new control finds a free one wherever it goes.
inline constexpr std::array<SetupControl, 7> kSetupOwnControls{{
    {SetupControlKind::PathBox, nullptr, "pathBox", "", {1455, 6555, 3630, 330}, 9, 19, 20},
    {SetupControlKind::BrowseButton, nullptr, "browseButton", "...   ", {5190, 6660, 435, 225}, 9, 24, 90},
    {SetupControlKind::PathLabel, nullptr, "pathLabel", "Full File Path", {315, 6585, 1245, 300}, 9, std::nullopt, 100},
    {SetupControlKind::ExitButton, nullptr, "exitButton", "Exit", {4605, 5940, 1035, 405}, 8.25, 0, 110},
    // The watcher's row, under the path's, inside the designed client area, after the others in
    // the tab order.
    {SetupControlKind::WatchCheck, nullptr, "watchCheck", "Start after", {300, 7050, 1380, 300}, 9, 25, 120},
    {SetupControlKind::WatchMinutes, nullptr, "watchMinutes", "", {1710, 7035, 645, 330}, 9, 26, 130},
    {SetupControlKind::WatchLabel,
     nullptr,
     "watchLabel",
     "minutes without input",
     {2445, 7080, 2820, 300},
     9,
     std::nullopt,
     140},
}};

// The font of the displays' options (and the previews', which show no text).
inline constexpr double kSetupOptionFontPoints = 9;

// Every control of the design, the displays' with the dialog's own, in stacking order, topmost
// first.
std::span<const SetupControl> setupControls();

// The kinds of control only the Linux dialog has: the watcher's row.
constexpr bool isLinuxOnly(SetupControlKind kind) {
  return kind == SetupControlKind::WatchCheck || kind == SetupControlKind::WatchMinutes ||
         kind == SetupControlKind::WatchLabel;
}

// Whether the platform's dialog shows the control.
constexpr bool shownOn(SetupPlatform platform, const SetupControl& control) {
  return platform == SetupPlatform::Linux || !isLinuxOnly(control.kind);
}

// The one control of the kind (for an option or a preview, of the display).
const SetupControl& setupControl(SetupControlKind kind, DisplayKind display = nullptr);

// The caption a control shows.
const char* setupCaption(const SetupControl& control);

// The controls of the platform's dialog that take the focus, in tab order.
std::vector<const SetupControl*> setupTabOrder(SetupPlatform platform);

// One order of the controls as sibling windows, topmost first, that keeps both the stacking of
// every pair that overlaps and the tab order: on systems whose tab order follows the windows'
// order, both hold at once. Only the controls the platform's dialog shows.
std::vector<const SetupControl*> setupSiblingOrder(SetupPlatform platform);

// The pixel height of a control's font of so many points at the ratio (1 at 96 dots per inch):
// 8.25 points are 11 pixels, 9 points 12.
int setupFontPixels(double points, double ratio);

// The dialog's client area in device pixels at the scale (1 at 96 dots per inch). Every control
// lies inside it but for the previews' designed overhangs, which it clips.
PixelSize setupClientSize(double scale);

// The scale the dialog is shown at on a screen of the ratio: the screen's own when the client
// area, with the frame about it, fits the work area; else the largest smaller step of a quarter
// (the scales desktops offer) at which it fits; never less than 1, where it is kept inside the
// work area as well as it goes. The frame is the window system's, in device pixels, the same at
// every scale of the content; the work area is the monitor's less its task bars.
double setupDialogScale(double screenRatio, PixelSize workArea, PixelSize frame);

// Where the dialog's outer top-left corner goes: centred on the screen as designed (the halves
// computed in twips, in single precision), then moved into the work area, its top-left corner
// in view when it is larger than that. All in the same pixels.
PixelPoint setupDialogPlace(const PixelRect& screen, const PixelRect& workArea, PixelSize outer);

// The still picture of a preview control, in device pixels at the ratio.
void drawSetupPreview(DrawList& out, const SetupControl& preview, double ratio);

}  // namespace vorl
