/*
 * Tells a keyboard that moves between the saver's surfaces from one that was taken. left() starts
 * lost_, which calls reclaim_ and, if that answers true, starts back_; entered() stops both, and
 * back_ running out calls taken_.
 */
#include "qt/wayland/keyboard_hold.h"

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace vorl {

KeyboardHold::KeyboardHold(std::function<bool()> reclaim, std::function<void()> taken)
    : reclaim_(std::move(reclaim)), taken_(std::move(taken)) {
  lost_.setSingleShot(true);
  // Zero still waits for the event loop, so an entered() handled in the same turn cancels it.
  lost_.setInterval(0);
  QObject::connect(&lost_, &QTimer::timeout, [this] {
    if (reclaim_()) back_.start();
  });
  back_.setSingleShot(true);
  back_.setInterval(kKeyboardBackWait);
  QObject::connect(&back_, &QTimer::timeout, [this] { taken_(); });
}

void KeyboardHold::entered(const void* surface) {
  // Handed back unasked to the surface it was taken from: taken from every client at once.
  const bool handedBack = lost_.isActive() && surface == leftFrom_ && !back_.isActive();
  lost_.stop();
  back_.stop();
  if (handedBack) taken_();
}

void KeyboardHold::removed() {
  lost_.stop();
  back_.stop();
  leftFrom_ = nullptr;
}

void KeyboardHold::left(const void* surface) {
  leftFrom_ = surface;
  lost_.start();
}

void reclaimExclusiveKeyboard(zwlr_layer_surface_v1* layer, wl_surface* surface) {
  zwlr_layer_surface_v1_set_keyboard_interactivity(layer, kNoKeyboard);
  // Without this commit the second value would replace the first and the compositor would see no
  // change.
  wl_surface_commit(surface);
  zwlr_layer_surface_v1_set_keyboard_interactivity(layer, kExclusiveKeyboard);
  wl_surface_commit(surface);
}

}  // namespace vorl
