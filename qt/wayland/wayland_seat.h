// A seat's pointer and keyboard, turned into what the saver asks of input.
#pragma once

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <string>

struct wl_cursor_theme;

namespace vorl {

class WaylandConnection;

// Where input goes: positions in the surface's own logical pixels, keys as the text they type.
class SeatInput {
 public:
  virtual ~SeatInput() = default;
  virtual void pointerAt(wl_surface* surface, double x, double y) = 0;
  virtual void buttonPressed() = 0;
  virtual void buttonReleased() = 0;
  // Empty for keys that type nothing.
  virtual void keyTyped(const std::u16string& text) = 0;
  // Whether the surface shows the ordinary arrow pointer; over the others there is none.
  virtual bool showsArrow(wl_surface* surface) const = 0;
  // The keyboard came to one of the saver's surfaces, or left it; or the seat has no keyboard any
  // more (the device went), after leaving.
  virtual void keyboardEntered(wl_surface*) {}
  virtual void keyboardLeft(wl_surface*) {}
  virtual void keyboardRemoved() {}
};

// The pointer is hidden each time it enters one of the saver's black surfaces (the compositor
// keeps whatever the client under it last set, an I-beam of a terminal, say) and shown as the
// arrow of the cursor theme over a display. Keys go through xkbcommon with the keymap the
// compositor sends; held keys are not repeated, since the compositor leaves repeating to clients.
class WaylandSeat final {
 public:
  WaylandSeat(const WaylandConnection& connection, std::uint32_t name, wl_seat* seat, SeatInput& input);
  ~WaylandSeat();
  WaylandSeat(const WaylandSeat&) = delete;
  WaylandSeat& operator=(const WaylandSeat&) = delete;

  std::uint32_t name() const { return name_; }
  // The arrow is drawn for outputs of this scale.
  void setCursorScale(int scale);
  // Sets the pointer's picture for the surface it is over once more: a compositor may put its
  // own back when outputs change (sway shows its arrow on every output once one is added) and
  // does not enter the surface anew.
  void restoreCursor();

 private:
  static void capabilities(void* data, wl_seat*, std::uint32_t caps);
  static void seatName(void*, wl_seat*, const char*) {}
  static void enter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y);
  static void leave(void* data, wl_pointer*, std::uint32_t, wl_surface*);
  static void motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y);
  static void button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state);
  static void keyboardEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*);
  static void keyboardLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface*);
  static void keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size);
  static void key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state);
  static void modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                        std::uint32_t locked, std::uint32_t group);
  void releasePointer();
  void releaseKeyboard();
  void setCursor(std::uint32_t serial, wl_surface* over);
  bool loadArrow();

  const WaylandConnection& connection_;
  std::uint32_t name_;
  wl_seat* seat_;
  SeatInput& input_;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  wl_surface* pointerSurface_ = nullptr;  // the surface the pointer is over
  std::uint32_t enterSerial_ = 0;         // of the pointer's entering it
  xkb_context* xkb_;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  int cursorScale_ = 1;
  wl_cursor_theme* cursorTheme_ = nullptr;
  wl_surface* arrow_ = nullptr;  // the arrow's picture, a surface of its own
  int arrowHotspotX_ = 0, arrowHotspotY_ = 0;
};

}  // namespace vorl
