// A stand-in for a front end's saver window that notes what the session asks of it.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/saver_session.h"
#include "tests/core/fixed_clock.h"
#include "tests/core/scripted_random.h"

namespace vorl::testing {

// Keeps the state a front end would show: the cover, each display's box and last drawing, the
// ticks asked for and the picture loads asked for; and how the run ended.
class FakeSaverView final : public SaverView {
 public:
  struct Shown {
    PixelRect box;
    PixelImage lastPicture;
    PixelRect lastArea;
    std::optional<int> lastKey;
    int drawings = 0;
    int moves = 0;
  };
  struct Load {
    int request;
    std::string path;
    PixelSize visible;
  };

  void cover(const DesktopLayout& layout) override { covered = layout; }
  void showDisplay(DisplayKind kind, const PixelRect& box) override {
    shown[kind] = Shown{box, {}, {}, {}, 0, 0};
    order.push_back(kind);
  }
  void hideDisplay(DisplayKind kind, const PixelRect& box) override {
    if (shown.at(kind).box != box) ++misplaced;
    shown.erase(kind);
  }
  void moveDisplay(DisplayKind kind, const PixelRect& from, PixelPoint at) override {
    Shown& s = shown.at(kind);
    if (s.box != from) ++misplaced;
    s.box.left = at.x;
    s.box.top = at.y;
    ++s.moves;
  }
  void showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& area,
                   std::optional<int> key) override {
    ++drawCalls;
    if (drawFault) drawFault();
    Shown& s = shown.at(kind);
    s.lastPicture = picture;
    s.lastArea = area;
    s.lastKey = key;
    ++s.drawings;
  }
  void scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) override { ticks[kind] = delay; }
  void cancelTick(DisplayKind kind) override { ticks.erase(kind); }
  void requestPicture(int request, const std::string& path, PixelSize visible) override {
    loads.push_back({request, path, visible});
  }
  // Each of the program's pictures one grey of its own, so that a test can tell them apart.
  PixelImage programPicture(const PictureAsset& asset) override {
    PixelImage picture = PixelImage::black(asset.size.width, asset.size.height);
    const auto grey = static_cast<std::uint32_t>(0x20 + 0x10 * static_cast<int>(asset.picture));
    std::fill(picture.pixels.begin(), picture.pixels.end(), opaque(grey * 0x010101u));
    return picture;
  }

  RunEnd end() {
    return {[this] { ended = "quietly"; }, [this](const std::string& failure) { ended = "failure: " + failure; }};
  }

  std::optional<DesktopLayout> covered;
  std::map<DisplayKind, Shown> shown;
  std::vector<DisplayKind> order;  // every showDisplay, in order
  std::map<DisplayKind, std::chrono::milliseconds> ticks;
  std::vector<Load> loads;
  std::string ended;  // empty while the run goes on
  // Runs before every drawing, as a view that cannot make what it is asked to would fail.
  std::function<void()> drawFault;
  int drawCalls = 0;
  int misplaced = 0;  // hides and moves that named another box than the display's
};

// A whole saver start on one 1280 x 800 screen: the settings read, the picture loads answered (the
// paths in readable load, every other fails), and what is shown and how the run ended.
struct StartedRun {
  std::vector<DisplayKind> shown;
  std::vector<std::string> loads;
  std::string ended;
};

inline StartedRun startRun(SettingsFile& settings, const std::set<std::string>& readable = {}) {
  FixedClock clock;
  ScriptedRandom random{{}};
  FakeSaverView view;
  SaverSession session(view, settings, clock, random, view.end());
  session.setScreens({{0, 0, 1280, 800}}, 0, 1);
  session.start();
  for (std::size_t i = 0; i < view.loads.size(); ++i) {
    const auto& load = view.loads[i];
    session.pictureLoaded(load.request, readable.count(load.path) ? PictureLoad{PixelImage::black(10, 10), ""}
                                                                  : PictureLoad{{}, "no such file"});
  }
  StartedRun run{session.shownDisplays(), {}, view.ended};
  for (const auto& load : view.loads) run.loads.push_back(load.path);
  return run;
}

}  // namespace vorl::testing
