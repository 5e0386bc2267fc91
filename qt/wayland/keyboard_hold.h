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
class KeyboardHold final {
 public:
  // reclaim runs when the keyboard has left the saver's surfaces and not come back to another
  // of them in the same turn of the event loop (between two of its own surfaces it only moves).
  explicit KeyboardHold(std::function<void()> reclaim);

  void entered();
  void left();

 private:
  std::function<void()> reclaim_;
  QTimer lost_;
};

// Asks again for the keyboard of an overlay surface that holds it exclusively: its keyboard
// interactivity goes to none and back to exclusive in two commits. kwin activates a layer surface
// when it comes to accept focus, which gives it the keyboard back; a compositor that kept to the
// exclusive keyboard never took it away, and one that holds it for its own lock screen keeps it.
void reclaimExclusiveKeyboard(zwlr_layer_surface_v1* layer, wl_surface* surface);

}  // namespace vorl
