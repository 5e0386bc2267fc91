// Keeping the keyboard with the saver where a compositor hands it to a window opened later.
#pragma once

#include <wayland-client.h>

#include <QTimer>
#include <cstdint>
#include <functional>

struct zwlr_layer_surface_v1;

namespace vorl {

// Keyboard interactivity as the layer shell numbers it (the enum came with a later version of
// the protocol than the one the saver speaks): none, or the keyboard alone for the topmost such
// surface above the windows.
inline constexpr std::uint32_t kNoKeyboard = 0;
inline constexpr std::uint32_t kExclusiveKeyboard = 1;

// The layer shell's exclusive keyboard means that no other client gets keys while the saver's
// overlay surface is there, and sway keeps to that; kwin gives the keyboard to any window it
// activates later (a dialog, a notification's window) and the keys typed then go there. The
// hold sees the keyboard leave the saver's surfaces for good and asks for it back.
//
// The hold also sees a lock screen take the keyboard, which has more right to it than the saver:
// a keyboard that does not come back when asked (kwin's lock screen holds it), or one taken from
// a surface and handed back to it at once, which sway 1.7 does when a locker starts holding every
// input (swaylock's input inhibitor): it takes the keyboard from every other client, then gives
// it to the oldest overlay surface that asks for it exclusively, the saver's, which also covers
// the locker's newer surfaces. Either way taken runs, and the saver makes way for the lock.
class KeyboardHold final {
 public:
  // reclaim runs when the keyboard has left the saver's surfaces and not come back to another
  // of them in the same turn of the event loop (between two of its own surfaces it only moves);
  // it answers whether it asked for the keyboard back. taken runs when it asked and the keyboard
  // has not come back within kKeyboardBackWait, or when the keyboard left a surface and came
  // back to it in one turn unasked.
  KeyboardHold(std::function<bool()> reclaim, std::function<void()> taken);

  void entered(const void* surface);
  void left(const void* surface);
  // The seat's keyboard went (unplugged, or a virtual one that ended): it was taken by no one.
  void removed();

 private:
  std::function<bool()> reclaim_;
  std::function<void()> taken_;
  QTimer lost_;
  QTimer back_;
  const void* leftFrom_ = nullptr;
};

// kwin gives the keyboard back within a few frames of being asked; the wait leaves a loaded
// machine room.
inline constexpr int kKeyboardBackWait = 1000;

// Asks again for the keyboard of an overlay surface that holds it exclusively: its keyboard
// interactivity goes to none and back to exclusive in two commits. kwin activates a layer surface
// when it comes to accept focus, which gives it the keyboard back; a compositor that kept to the
// exclusive keyboard never took it away, and one that holds it for its own lock screen keeps it.
void reclaimExclusiveKeyboard(zwlr_layer_surface_v1* layer, wl_surface* surface);

}  // namespace vorl
