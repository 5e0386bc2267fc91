#include "core/saver_session.h"

#include <algorithm>
#include <cmath>

#include "core/clock_hands.h"
#include "core/display_frames.h"
#include "core/keyboard.h"
#include "core/saver_start.h"

namespace vorl {
namespace {

constexpr std::chrono::milliseconds kHundredMs{100};

bool drawsCustomPicture(const DisplayRow& row) {
  return std::find(row.pictures.begin(), row.pictures.end(), Picture::Custom) != row.pictures.end();
}

bool contains(const PixelRect& r, PixelPoint at) {
  return at.x >= r.left && at.x < r.left + r.width && at.y >= r.top && at.y < r.top + r.height;
}

PixelSize deviceSize(DisplayKind kind, double ratio) {
  const PixelSize logical = displaySize(kind);
  const PixelRect device = toDevicePixels({0, 0, logical.width, logical.height}, ratio);
  return {device.width, device.height};
}

}  // namespace

// A display that a pass showed, where it was last placed and what it shows there.
struct SaverSession::Running {
  DisplayKind kind;
  std::unique_ptr<Display> display;
  std::optional<PixelPoint> at;         // nothing until placed on a screen
  std::optional<DisplayFrames> frames;  // made at its size when placed
};

SaverSession::SaverSession(SaverView& view, SettingsFile& settings, const Clock& clock, RandomSource& random,
                           RunEnd end)
    : view_(view),
      settings_(settings),
      clock_(clock),
      random_(random),
      end_(std::move(end)),
      pictures_([&view](const PictureAsset& asset) { return view.programPicture(asset); }) {}

SaverSession::~SaverSession() = default;

void SaverSession::start() {
  guarded([&] {
    // Only the settings' read is trapped: a record that cannot be read brings the defaults. A
    // failure of anything else (the view, memory) is not the file's and leaves it alone.
    std::optional<SaverChoice> choice;
    try {
      choice = readSaverChoice(settings_);
    } catch (const SettingsError& error) {
      // A file that another program holds locked is not damaged: writing the defaults over it
      // once that program lets go would lose what it saved.
      if (error.kind() == SettingsFailure::Locked) throw;
    } catch (const Failure&) {
      // A record that cannot be read: the defaults below, before anything is shown.
    }
    if (choice)
      showChoice(*choice, true);
    else
      fallBack();
  });
}

void SaverSession::fallBack() {
  // From here on nothing traps a failure: it ends the run with its message.
  writeDefaults(settings_);
  showChoice(readSaverChoice(settings_), false);
}

template <typename Step>
void SaverSession::guarded(Step step) {
  if (failed_) return;
  try {
    step();
  } catch (const std::bad_alloc&) {
    fail("There is not enough memory to go on");
  } catch (const std::exception& failure) {
    fail(failure.what());
  }
}

void SaverSession::fail(const std::string& why) {
  failed_ = true;
  end_.withFailure(why);
}

void SaverSession::showChoice(const SaverChoice& choice, bool trapped) {
  if (!choice.display) return;  // a mode of no display: the screen stays black
  show(choice.display);
  // The empty path is the empty picture: the box stays black and nothing fails.
  if (!drawsCustomPicture(*choice.display) || choice.picturePath.empty()) return;
  picturePath_ = choice.picturePath;
  picturePending_ = true;
  pictureTrapped_ = trapped;
  view_.requestPicture(++pictureRequest_, picturePath_, displaySize(choice.display));
  view_.scheduleTick(choice.display, kPictureLoadDeadline);
}

void SaverSession::show(DisplayKind kind) {
  running_.push_back(std::make_unique<Running>(Running{kind, kind->make(), std::nullopt, std::nullopt}));
  Running& running = *running_.back();
  // One reading for the first frame and the next tick, so that the tick comes with the next second.
  const TimeOfDay now = clock_.now();
  running.display->begin(now);
  if (layout_) place(running);
  schedule(running, now);
}

void SaverSession::remove(DisplayKind kind) {
  const auto found = std::find_if(running_.begin(), running_.end(), [kind](const auto& r) { return r->kind == kind; });
  if (found == running_.end()) return;
  const std::optional<PixelPoint> at = (*found)->at;
  running_.erase(found);
  // Its tick goes with it: nothing of it is left to tick.
  view_.cancelTick(kind);
  if (at) {
    const PixelSize size = deviceSize(kind, ratio_);
    view_.hideDisplay(kind, {at->x, at->y, size.width, size.height});
  }
}

void SaverSession::place(Running& running) {
  const PixelPoint at = displayPosition(running.kind);
  const PixelSize size = deviceSize(running.kind, ratio_);
  running.at = at;
  running.frames.emplace(size);
  view_.showDisplay(running.kind, {at.x, at.y, size.width, size.height});
  drawWhole(running);
}

void SaverSession::drawWhole(Running& running) { redraw(running, running.frames->whole()); }

void SaverSession::redraw(Running& running, const PixelRect& area) {
  DisplayFrames& frames = *running.frames;
  // A kept frame is shown again as it is: its drawing is not even asked for.
  const std::optional<int> key = running.display->repeatKey();
  if (key && frames.showKept(*key)) {
    view_.showPicture(running.kind, frames.shown(), frames.whole(), key);
    return;
  }
  DrawList list;
  running.display->draw(list, ratio_);
  frames.draw(list, area, key, pictures_);
  view_.showPicture(running.kind, frames.shown(), area, key);
}

void SaverSession::schedule(Running& running, const TimeOfDay& now) {
  switch (running.kind->tick) {
    case TickKind::Still: return;
    case TickKind::EachSecond: view_.scheduleTick(running.kind, untilClockTick(now)); return;
    case TickKind::Every100Ms: view_.scheduleTick(running.kind, kHundredMs); return;
  }
}

PixelPoint SaverSession::displayPosition(DisplayKind kind) const {
  // Before the first step of the motion a display lies at its design place; from then on every
  // display lies at the motion's one position. Both are on the primary screen.
  const TwipsRect& design = kind->box;
  const double left = moved_ ? motion_.left : design.left;
  const double top = moved_ ? motion_.top : design.top;
  const PixelRect& drift = layout_->drift;
  return {drift.left + static_cast<int>(std::lround(twipsToPixels(left) * ratio_)),
          drift.top + static_cast<int>(std::lround(twipsToPixels(top) * ratio_))};
}

void SaverSession::setScreens(const std::vector<PixelRect>& screens, std::size_t primary, double ratio) {
  guarded([&] { relayout(desktopLayout(screens, primary), ratio); });
}

void SaverSession::setHostArea(PixelSize size, double ratio) {
  guarded([&] { relayout(desktopLayout({{0, 0, size.width, size.height}}, 0), ratio); });
}

void SaverSession::hostGone() { end_.quietly(); }

void SaverSession::relayout(const std::optional<DesktopLayout>& layout, double ratio) {
  if (layout == layout_ && ratio == ratio_) return;
  // With no screen there is nothing to cover; the displays come back with the first screen.
  if (!layout) {
    layout_.reset();
    return;
  }
  const bool rescaled = ratio != ratio_;
  layout_ = layout;
  ratio_ = ratio;
  view_.cover(*layout_);
  for (const auto& running : running_) {
    if (!running->at || rescaled) {
      place(*running);
    } else {
      moveTo(*running, displayPosition(running->kind));
    }
  }
}

void SaverSession::moveTo(Running& running, PixelPoint at) {
  if (running.at == at) return;
  const PixelSize size = deviceSize(running.kind, ratio_);
  const PixelRect from{running.at->x, running.at->y, size.width, size.height};
  running.at = at;
  view_.moveDisplay(running.kind, from, at);
}

void SaverSession::motionTick() {
  guarded([&] { stepMotion(); });
}

void SaverSession::stepMotion() {
  // The range is the primary screen's, in twips, read anew on every step, and across it the
  // widest shown display stays on that screen.
  const double height = layout_ ? pixelsToTwips(layout_->drift.height / ratio_) : 0;
  const double width = layout_ ? pixelsToTwips(layout_->drift.width / ratio_) : 0;
  int displayWidth = 0;
  for (const auto& running : running_) displayWidth = std::max(displayWidth, running->kind->box.width);
  vorl::motionTick(motion_, static_cast<float>(height), static_cast<float>(width), static_cast<float>(displayWidth),
                   random_);
  moved_ = true;
  if (!layout_) return;
  for (const auto& running : running_)
    if (running->at) moveTo(*running, displayPosition(running->kind));
}

void SaverSession::displayTick(DisplayKind kind) {
  guarded([&] { tickDisplay(kind); });
}

void SaverSession::tickDisplay(DisplayKind kind) {
  Running* running = find(kind);
  if (!running) return;
  if (drawsCustomPicture(*kind) && picturePending_) {
    pictureLate();
    return;
  }
  const TimeOfDay now = clock_.now();
  if (const std::optional<PixelRect> changed = running->display->tick(now); changed && running->at)
    redraw(*running, toDevicePixels(*changed, ratio_));
  schedule(*running, now);
}

void SaverSession::pictureLoaded(int request, PictureLoad result) {
  guarded([&] { takePicture(request, std::move(result)); });
}

void SaverSession::takePicture(int request, PictureLoad result) {
  if (!awaitsPicture(request)) return;
  picturePending_ = false;
  if (result.picture.empty()) {
    failPicture(result.failure);
    return;
  }
  pictures_.setCustom(std::move(result.picture));
  for (const auto& running : running_)
    if (drawsCustomPicture(*running->kind) && running->at) drawWhole(*running);
}

void SaverSession::removePictureBox() {
  picturePending_ = false;
  for (const DisplayKind kind : displays())
    if (drawsCustomPicture(*kind)) remove(kind);
}

void SaverSession::failPicture(const std::string& why) {
  // The failed box goes, so that the clock the defaults bring is seen.
  removePictureBox();
  if (!pictureTrapped_) throw Failure(why);
  fallBack();
}

void SaverSession::pictureLate() {
  // The file and the choice may well be fine (a disk spinning up, a share waking): this run
  // shows the defaults' display in the box's place and the settings stay as they are.
  const std::string why = "Cannot load the picture " + picturePath_ + ": it did not load within " +
                          std::to_string(kPictureLoadDeadline.count() / 1000) + " seconds";
  removePictureBox();
  if (!pictureTrapped_) throw Failure(why);
  if (const DisplayKind fallback = displayForModeCode(kDefaultMode)) show(fallback);
}

bool SaverSession::overShownDisplay(PixelPoint at) const {
  for (const auto& running : running_) {
    if (!running->at) continue;
    const PixelSize size = deviceSize(running->kind, ratio_);
    if (contains({running->at->x, running->at->y, size.width, size.height}, at)) return true;
  }
  return false;
}

bool SaverSession::onBackground(PixelPoint at) const {
  return layout_ && contains({0, 0, layout_->cover.width, layout_->cover.height}, at) && !overShownDisplay(at);
}

void SaverSession::pointerMoved(PixelPoint at) {
  // Only the black background sees the pointer; over a display it is the display's.
  if (overShownDisplay(at)) return;
  const auto x = static_cast<float>(pixelsToTwips(at.x / ratio_));
  const auto y = static_cast<float>(pixelsToTwips(at.y / ratio_));
  if (pointerTest(pointer_, x, y) == PointerVerdict::Moved) end_.quietly();
}

void SaverSession::buttonPressed(PixelPoint at) { pressedOnBackground_ = onBackground(at); }

void SaverSession::buttonReleased(PixelPoint at) {
  // A click is a press and a release on the black background.
  const bool click = pressedOnBackground_ && onBackground(at);
  pressedOnBackground_ = false;
  if (click) end_.quietly();
}

void SaverSession::keyTyped(std::u16string_view text) {
  // The key belongs to the display that holds the focus; with no display shown nobody has it.
  const std::vector<DisplayKind> shown = shownDisplays();
  if (focusedDisplay(shown) && isCharacterKey(text)) end_.quietly();
}

void SaverSession::sessionLocked() {
  picturePending_ = false;
  end_.quietly();
}

std::vector<DisplayKind> SaverSession::shownDisplays() const {
  std::vector<DisplayKind> shown;
  for (const auto& running : running_) shown.push_back(running->kind);
  return shown;
}

std::vector<PlacedDisplay> SaverSession::placedDisplays() const {
  std::vector<PlacedDisplay> placed;
  for (const auto& running : running_)
    if (const std::optional<PlacedDisplay> one = this->placed(running->kind)) placed.push_back(*one);
  return placed;
}

std::optional<PlacedDisplay> SaverSession::placed(DisplayKind kind) const {
  const Running* running = find(kind);
  if (!running || !running->at) return std::nullopt;
  const DisplayFrames& frames = *running->frames;
  return PlacedDisplay{kind,
                       {running->at->x, running->at->y, frames.whole().width, frames.whole().height},
                       &frames.shown(),
                       frames.shownKey()};
}

SaverSession::Running* SaverSession::find(DisplayKind kind) {
  for (const auto& running : running_)
    if (running->kind == kind) return running.get();
  return nullptr;
}

const SaverSession::Running* SaverSession::find(DisplayKind kind) const {
  return const_cast<SaverSession*>(this)->find(kind);
}

}  // namespace vorl
