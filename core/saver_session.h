// A saver run without a toolkit: the front end reports what happens, the session decides what is shown and when the run
// ends.
//
// How control flows through a run (each front end's main builds the pieces with makeSaverRun):
//   start     The view covers the screens (setScreens → cover), then start() reads the settings
//             and shows the chosen display: its row's factory makes it, begin() brings it to
//             now, place() asks the view for its surface (showDisplay), renders its drawing into
//             the display's frames and hands the view the pixels (showPicture); its first tick
//             is scheduled by its row's tick kind. The custom picture is asked for
//             (requestPicture) and comes back through pictureLoaded.
//   a tick    Every 10 ms motionTick() steps the motion and moves each placed display
//             (moveDisplay). A display's own tick (displayTick) advances it; the part that changed
//             is rendered anew, or a kept frame shown again without drawing, and the next tick
//             scheduled.
//   a key     keyTyped(), pointerMoved() and a click on the black (buttonPressed, then
//             buttonReleased) end the run quietly through RunEnd; so does the desktop's lock
//             (sessionLocked) and the host window's end (hostGone). Any failure of the view or of
//             memory ends it through RunEnd::withFailure, once.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/desktop_layout.h"
#include "core/display.h"
#include "core/display_table.h"
#include "core/motion.h"
#include "core/picture_store.h"
#include "core/pointer_test.h"
#include "core/random_source.h"
#include "core/settings_file.h"
#include "core/time_of_day.h"

namespace vorl {

struct SaverChoice;

// Saver coordinates: device pixels, (0, 0) at the top-left corner of the area the saver covers
// (DesktopLayout::cover). Positions of displays, of the pointer and of clicks are all in them.

// What the front end does when the session asks. Every call returns at once. By the time the
// session asks, what it keeps already shows the change (placedDisplays), so that a view may paint
// from there.
class SaverView {
 public:
  virtual ~SaverView() = default;

  // Covers the screens with black and hides the pointer over the black; called again whenever
  // the screens change.
  virtual void cover(const DesktopLayout& layout) = 0;
  // Makes the display's surface, black, at the box in front of the displays shown before it; it
  // shows the ordinary pointer. Called again with a new box when the screens' scale changes.
  virtual void showDisplay(DisplayKind kind, const PixelRect& box) = 0;
  // Takes the display's surface away from where it lay.
  virtual void hideDisplay(DisplayKind kind, const PixelRect& box) = 0;
  // Moves the display's surface from where it lay to the new top-left corner.
  virtual void moveDisplay(DisplayKind kind, const PixelRect& from, PixelPoint topLeft) = 0;
  // Shows the display's picture, in device pixels of its box; only the changed part differs from
  // what it showed last. A kept frame comes with its key (Display::repeatKey): a view that holds
  // pictures away from memory (an X server's pixmap) may keep its copy of the frame under that
  // key and show it again from there.
  virtual void showPicture(DisplayKind kind, const PixelImage& picture, const PixelRect& changed,
                           std::optional<int> frame) = 0;
  // Calls SaverSession::displayTick(kind) once, after the delay; replaces a call still pending.
  virtual void scheduleTick(DisplayKind kind, std::chrono::milliseconds delay) = 0;
  // Drops the display's pending tick, if any.
  virtual void cancelTick(DisplayKind kind) = 0;
  // Reads and decodes the picture at path away from the event loop, keeping only its top-left
  // part of the logical size visible; then calls SaverSession::pictureLoaded(request, ...) from
  // the event loop. The empty path is never asked.
  virtual void requestPicture(int request, const std::string& path, PixelSize visible) = 0;
  // One of the program's own pictures, as the front end holds it (see PictureStore).
  virtual PixelImage programPicture(const PictureAsset& asset) = 0;
};

// What a picture load came to: the picture (its top-left part that the box shows), or an empty
// one and why it failed.
struct PictureLoad {
  PixelImage picture;
  std::string failure;
};

// A display on a screen, as a view asks for it when it has to show it anew.
struct PlacedDisplay {
  DisplayKind kind;
  PixelRect box;              // saver coordinates, device pixels
  const PixelImage* picture;  // what it shows now
  std::optional<int> frame;   // the kept frame it shows, if it is one
};

// How a run ends: quietly, or with a message naming a failure that nothing traps.
struct RunEnd {
  std::function<void()> quietly;
  std::function<void(const std::string& failure)> withFailure;
};

// A picture that has not loaded by then cannot be loaded: a file on a share or a device that
// stopped answering must not keep the fallback's clock from the screen. Decoding the largest
// picture the loader takes needs well under a second.
inline constexpr std::chrono::milliseconds kPictureLoadDeadline{4000};

class SaverSession {
 public:
  SaverSession(SaverView& view, SettingsFile& settings, const Clock& clock, RandomSource& random, RunEnd end);
  ~SaverSession();
  SaverSession(const SaverSession&) = delete;
  SaverSession& operator=(const SaverSession&) = delete;

  // Reads the settings and shows the chosen display; when they cannot be read, writes the
  // defaults and starts over once. A failure of that second try, and any failure that is not the
  // settings' (of the view, of memory), ends the run with its message and leaves the file as it
  // was. So does a failure of the view in any later call: every call below that reaches the view
  // ends the run through RunEnd::withFailure, and after it does nothing.
  void start();

  // The screens, in device pixels of the desktop, the primary one's index, and the device
  // pixels per logical pixel. The same screens again change nothing.
  void setScreens(const std::vector<PixelRect>& screens, std::size_t primary, double ratio);
  // A host window (a screen-saver daemon's, or a preview's) of the size: the one area covered.
  void setHostArea(PixelSize size, double ratio);
  // That host window has been destroyed: the run ends quietly.
  void hostGone();

  // Every 10 ms: one step of the motion, applied to the shown displays.
  void motionTick();
  // The tick the view scheduled for the display.
  void displayTick(DisplayKind kind);
  // Whether the load of that request is still waited for: not replaced by a later one, and not
  // past its deadline.
  bool awaitsPicture(int request) const { return picturePending_ && request == pictureRequest_; }
  // The answer to a load; one that is not waited for is ignored. A load that fails brings the
  // defaults, as a damaged record does; one that is not back by its deadline shows the defaults'
  // display for this run and leaves the settings alone.
  void pictureLoaded(int request, PictureLoad result);

  // Input in saver coordinates. Over a shown display it is the display's, and ignored.
  void pointerMoved(PixelPoint at);
  void buttonPressed(PixelPoint at);
  void buttonReleased(PixelPoint at);
  // The text a key typed; empty for keys that type nothing.
  void keyTyped(std::u16string_view text);
  // The desktop's lock came (the session locked, a locker took the keyboard, the desktop's own
  // blank or lock time came): the lock is what the person sees and types into, so the run gives
  // way at once and ends quietly, whatever is shown and whatever is still loading. The settings
  // stay as they are: a picture still loading no longer counts, so its failure writes nothing.
  void sessionLocked();

  // For tests and front ends that need to know.
  const std::optional<DesktopLayout>& layout() const { return layout_; }
  double ratio() const { return ratio_; }
  std::vector<DisplayKind> shownDisplays() const;
  // The shown displays that lie on a screen, in stacking order, the front last.
  std::vector<PlacedDisplay> placedDisplays() const;
  std::optional<PlacedDisplay> placed(DisplayKind kind) const;
  // Whether a shown display lies at the point of saver coordinates.
  bool overShownDisplay(PixelPoint at) const;
  const PictureStore& pictures() const { return pictures_; }
  const MotionState& motion() const { return motion_; }
  const PointerMemory& pointerMemory() const { return pointer_; }

 private:
  struct Running;

  template <typename Step>
  void guarded(Step step);
  void fail(const std::string& why);
  void showChoice(const SaverChoice& choice, bool trapped);
  void fallBack();
  void stepMotion();
  void tickDisplay(DisplayKind kind);
  void takePicture(int request, PictureLoad result);
  void removePictureBox();
  void pictureLate();
  void show(DisplayKind kind);
  void remove(DisplayKind kind);
  void place(Running& running);
  void moveTo(Running& running, PixelPoint at);
  void drawWhole(Running& running);
  void redraw(Running& running, const PixelRect& area);
  void schedule(Running& running, const TimeOfDay& now);
  void relayout(const std::optional<DesktopLayout>& layout, double ratio);
  void failPicture(const std::string& why);
  bool onBackground(PixelPoint at) const;
  PixelPoint displayPosition(DisplayKind kind) const;
  Running* find(DisplayKind kind);
  const Running* find(DisplayKind kind) const;

  SaverView& view_;
  SettingsFile& settings_;
  const Clock& clock_;
  RandomSource& random_;
  RunEnd end_;
  PictureStore pictures_;
  std::optional<DesktopLayout> layout_;
  double ratio_ = 1;
  MotionState motion_;
  bool moved_ = false;  // the motion has made its first step
  PointerMemory pointer_;
  std::vector<std::unique_ptr<Running>> running_;
  bool pressedOnBackground_ = false;
  std::string picturePath_;
  int pictureRequest_ = 0;       // the number of the last load asked for
  bool picturePending_ = false;  // that load has not come back yet
  bool pictureTrapped_ = false;  // it belongs to the first pass, whose failure falls back
  bool failed_ = false;          // the run has ended with a failure
};

}  // namespace vorl
