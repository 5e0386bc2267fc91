// The keys of a saver run on X11, without a keyboard grab: a grab that the saver held would keep
// every locker from taking the keyboard (a locker that finds it grabbed gives up and exits).
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

namespace vorl {

// Keeps the keyboard's focus on the saver's window: it is given the focus once it shows, and
// takes it back whenever another window takes it (a window manager's new window, say), so that
// typed keys come to the saver and to no other window. When another program grabs the keyboard
// (a locker started on its own timer, or a key that a window manager or a hot-key program has
// bound, which the saver then never sees), the server tells the focused window that the focus
// left for the grab, and taken runs: the lock, or the person's key, ends the run. What is left:
// a program that reads the keyboard past the focus (the input extension's raw events) still sees
// each key, as it would with a grab.
class X11KeyboardFocus final : public QAbstractNativeEventFilter {
 public:
  explicit X11KeyboardFocus(std::function<void()> taken);
  ~X11KeyboardFocus() override;
  X11KeyboardFocus(const X11KeyboardFocus&) = delete;
  X11KeyboardFocus& operator=(const X11KeyboardFocus&) = delete;

  // The window that takes the keys, from now on; it may not be shown yet.
  void keepOn(std::uint32_t window);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void focus();

  std::function<void()> taken_;
  std::uint32_t window_ = 0;
  bool filtering_ = false;
};

}  // namespace vorl
