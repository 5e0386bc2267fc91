/*
 * Builds one list of controls from the dialog's own and the displays' rows, sorts it by stacking
 * place and keeps it for the life of the process. The lookups and both orders return references or
 * pointers into that list, so it must not change once built. The sizing half converts the design
 * to pixels: setupDialogScale first picks a scale whose client area and frame fit, and
 * setupDialogPlace then positions the resulting outer size.
 */
#include "core/setup_layout.h"

#include <algorithm>
#include <cmath>

#include "core/display_table.h"

namespace vorl {
namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap. The path box starts
// at 1455 and its label ends at 315 + 1245 = 1560, so those two do.
bool overlap(const TwipsRect& a, const TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Whether a must come before b among sibling windows.
bool mustPrecede(const SetupControl& a, const SetupControl& b, std::size_t stackA, std::size_t stackB) {
  if (a.tab && b.tab && *a.tab < *b.tab) return true;
  return stackA < stackB && overlap(a.box, b.box);
}

// The left (or top) edge that centres a window of the outer size on the screen: (screen − window)
// / 2 in twips, computed in single precision.
int centredEdge(int screenStart, int screenSize, int outerSize) {
  // Negative when the window is larger than the screen; the edge then falls before the screen's
  // start until keptInside moves it.
  const float half =
      (static_cast<float>(pixelsToTwips(screenSize)) - static_cast<float>(pixelsToTwips(outerSize))) / 2.0f;
  return screenStart + twipsToPixels(half);
}

// The edge moved so that the window lies in the area, its start in view when it is larger.
int keptInside(int edge, int outerSize, int areaStart, int areaSize) {
  // The maximum comes last so that the start wins: for a window of 1200 in an area of 1000 from 0,
  // the minimum gives at most -200 and the result is 0.
  return std::max(std::min(edge, areaStart + areaSize - outerSize), areaStart);
}

std::vector<SetupControl> designedControls() {
  std::vector<SetupControl> controls(kSetupOwnControls.begin(), kSetupOwnControls.end());
  for (const DisplayKind kind : displays()) {
    const SetupOption& option = kind->option;
    controls.push_back({SetupControlKind::Option, kind, option.name, option.caption, option.box, kSetupOptionFontPoints,
                        option.tab, option.stack});
    if (const std::optional<SetupPreview>& preview = kind->preview)
      controls.push_back({SetupControlKind::Preview, kind, preview->name, nullptr, preview->box, kSetupOptionFontPoints,
                          std::nullopt, preview->stack});
  }
  // The sort is stable, so controls with equal stacking places keep the order they were added in:
  // the dialog's own first, then the displays'.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const SetupControl& a, const SetupControl& b) { return a.stack < b.stack; });
  return controls;
}

}  // namespace

std::span<const SetupControl> setupControls() {
  static const std::vector<SetupControl> controls = designedControls();
  return controls;
}

const SetupControl& setupControl(SetupControlKind kind, DisplayKind display) {
  const std::span<const SetupControl> controls = setupControls();
  // The pair must exist in the design, since the search result is dereferenced directly. The
  // dialog's own controls carry a null display, which the default argument matches.
  return *std::find_if(controls.begin(), controls.end(),
                       [&](const SetupControl& c) { return c.kind == kind && c.display == display; });
}

const char* setupCaption(const SetupControl& control) { return control.caption ? control.caption : ""; }

std::vector<const SetupControl*> setupTabOrder(SetupPlatform platform) {
  std::vector<const SetupControl*> order;
  for (const SetupControl& control : setupControls())
    if (control.tab && shownOn(platform, control)) order.push_back(&control);
  std::sort(order.begin(), order.end(), [](const auto* a, const auto* b) { return *a->tab < *b->tab; });
  return order;
}

std::vector<const SetupControl*> setupSiblingOrder(SetupPlatform platform) {
  // Each time, the first control in stacking order that nothing left must precede.
  const std::span<const SetupControl> controls = setupControls();
  const std::size_t n = controls.size();
  std::vector<bool> placed(n, false);
  std::size_t shown = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Controls the platform does not show count as placed from the start, so they hold nothing
    // back and never enter the result.
    placed[i] = !shownOn(platform, controls[i]);
    if (!placed[i]) ++shown;
  }
  std::vector<const SetupControl*> order;
  while (order.size() < shown) {
    // The value n means that no control is free yet. Each round searches again from the top,
    // because placing one control may free another above it: the path box (stacking 20, tab 19)
    // has to wait for the exit button (stacking 110, tab 0).
    std::size_t next = n;
    for (std::size_t i = 0; i < n && next == n; ++i) {
      if (placed[i]) continue;
      bool free = true;
      for (std::size_t j = 0; j < n && free; ++j)
        if (!placed[j] && j != i && mustPrecede(controls[j], controls[i], j, i)) free = false;
      if (free) next = i;
    }
    if (next == n) break;  // the two orders contradict each other: cannot happen with the design
    placed[next] = true;
    order.push_back(&controls[next]);
  }
  return order;
}

PixelSize setupClientSize(double scale) {
  return {twipsToPixels(kSetupWidthTwips, scale), twipsToPixels(kSetupHeightTwips, scale)};
}

double setupDialogScale(double screenRatio, PixelSize workArea, PixelSize frame) {
  // A quarter is exact in binary, so repeated subtraction gathers no rounding error and the loop
  // ends exactly at 1.
  constexpr double kStep = 0.25;
  const auto fits = [&](double scale) {
    const PixelSize client = setupClientSize(scale);
    return client.width + frame.width <= workArea.width && client.height + frame.height <= workArea.height;
  };
  // A ratio of 1 or less is returned even when the dialog does not fit.
  if (screenRatio <= 1 || fits(screenRatio)) return screenRatio;
  // The steps below the screen's ratio, largest first: 1.75, 1.5, 1.25 under 2; 1.25 under 1.4.
  for (double scale = std::ceil(screenRatio / kStep - 1) * kStep; scale > 1; scale -= kStep)
    if (fits(scale)) return scale;
  return 1;
}

PixelPoint setupDialogPlace(const PixelRect& screen, const PixelRect& workArea, PixelSize outer) {
  return {
      keptInside(centredEdge(screen.left, screen.width, outer.width), outer.width, workArea.left, workArea.width),
      keptInside(centredEdge(screen.top, screen.height, outer.height), outer.height, workArea.top, workArea.height)};
}

void drawSetupPreview(DrawList& out, const SetupControl& preview, double ratio) {
  // The preview can be dereferenced because designedControls makes a Preview control only for a
  // row that has one.
  if (preview.kind == SetupControlKind::Preview) preview.display->preview->draw(out, boxSize(preview.box), ratio);
}

int setupFontPixels(double points, double ratio) {
  constexpr double kLogicalDotsPerInch = 96;
  constexpr double kPointsPerInch = 72;
  // Rounds to the nearest pixel: 8.25 points at ratio 1.25 give 13.75, so 14.
  return static_cast<int>(std::lround(points * kLogicalDotsPerInch / kPointsPerInch * ratio));
}

}  // namespace vorl
