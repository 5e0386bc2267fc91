/*
 * Listens to a Wayland seat and passes its pointer and keyboard events on to a SeatInput. The
 * seat's capabilities event decides which devices exist, and the device listeners are attached
 * from there. Pointer events rest on the surface and serial remembered at the last enter, which
 * also serve to set the cursor again later. Key presses become text through an xkb state that the
 * keymap event builds and the modifiers event keeps current. The arrow's theme is loaded the first
 * time a surface asks for an arrow.
 */
#include "qt/wayland/wayland_seat.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-cursor.h>

#include <QString>

#include "qt/wayland/wayland_connection.h"

namespace vorl {
namespace {

constexpr int kCursorSize = 24;            // the usual size of a cursor theme's pictures, in logical pixels
constexpr std::uint32_t kEvdevOffset = 8;  // xkb key codes are evdev codes plus 8

// libwayland calls listeners through these tables and aborts on a null entry, so events of no
// interest still need a function.
void ignoreFrame(void*, wl_pointer*) {}
void ignoreAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void ignoreAxisSource(void*, wl_pointer*, std::uint32_t) {}
void ignoreAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void ignoreAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void ignoreRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

}  // namespace

WaylandSeat::WaylandSeat(const WaylandConnection& connection, std::uint32_t name, wl_seat* seat, SeatInput& input)
    : connection_(connection), name_(name), seat_(seat), input_(input), xkb_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  // libwayland keeps the pointer to the listener and does not copy it, so the table has to be
  // static.
  static const wl_seat_listener listener{&WaylandSeat::capabilities, &WaylandSeat::seatName};
  wl_seat_add_listener(seat_, &listener, this);
}

WaylandSeat::~WaylandSeat() {
  // The devices go before the seat they came from.
  releasePointer();
  releaseKeyboard();
  if (arrow_) wl_surface_destroy(arrow_);
  if (cursorTheme_) wl_cursor_theme_destroy(cursorTheme_);
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  xkb_context_unref(xkb_);
  if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION)
    wl_seat_release(seat_);
  else
    wl_seat_destroy(seat_);
}

// Releasing is a request of later seats; before it the proxy alone can go.
void WaylandSeat::releasePointer() {
  if (!pointer_) return;
  if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION)
    wl_pointer_release(pointer_);
  else
    wl_pointer_destroy(pointer_);
  // Null lets capabilities() create the pointer again if the device comes back. Without a surface,
  // restoreCursor() does nothing until the next enter.
  pointer_ = nullptr;
  pointerSurface_ = nullptr;
}

void WaylandSeat::releaseKeyboard() {
  if (!keyboard_) return;
  if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
    wl_keyboard_release(keyboard_);
  else
    wl_keyboard_destroy(keyboard_);
  keyboard_ = nullptr;
}

// Only the theme is dropped: loadArrow() loads it anew at the new scale when a cursor is next set.
// The surface arrow_ stays and is given a new buffer then.
void WaylandSeat::setCursorScale(int scale) {
  if (scale == cursorScale_) return;
  cursorScale_ = scale;
  if (cursorTheme_) wl_cursor_theme_destroy(cursorTheme_);
  cursorTheme_ = nullptr;
}

void WaylandSeat::restoreCursor() {
  // The compositor accepts a cursor only with the serial of an enter event, so the remembered one
  // is used again.
  if (pointerSurface_) setCursor(enterSerial_, pointerSurface_);
}

// The event carries the seat's whole present set, and comes again when a device is added or
// removed. Each device is therefore compared with what is already held: created if new, released
// if gone, left alone otherwise.
void WaylandSeat::capabilities(void* data, wl_seat* seat, std::uint32_t caps) {
  auto* self = static_cast<WaylandSeat*>(data);
  const bool pointer = caps & WL_SEAT_CAPABILITY_POINTER;
  const bool keyboard = caps & WL_SEAT_CAPABILITY_KEYBOARD;
  if (pointer && !self->pointer_) {
    static const wl_pointer_listener listener{
        &WaylandSeat::enter,  &WaylandSeat::leave,
        &WaylandSeat::motion, &WaylandSeat::button,
        &ignoreAxis,          &ignoreFrame,
        &ignoreAxisSource,    &ignoreAxisStop,
        &ignoreAxisDiscrete,  nullptr /* axis_value120: never sent at this version */};
    self->pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(self->pointer_, &listener, self);
  } else if (!pointer) {
    self->releasePointer();
  }
  if (keyboard && !self->keyboard_) {
    static const wl_keyboard_listener listener{&WaylandSeat::keymap,        &WaylandSeat::keyboardEnter,
                                               &WaylandSeat::keyboardLeave, &WaylandSeat::key,
                                               &WaylandSeat::modifiers,     &ignoreRepeatInfo};
    self->keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(self->keyboard_, &listener, self);
  } else if (!keyboard && self->keyboard_) {
    // Reported only if there was a keyboard, so a seat that never had one sends no removal.
    self->releaseKeyboard();
    self->input_.keyboardRemoved();
  }
}

void WaylandSeat::enter(void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                        wl_fixed_t y) {
  auto* self = static_cast<WaylandSeat*>(data);
  self->pointerSurface_ = surface;
  self->enterSerial_ = serial;
  self->setCursor(serial, surface);
  // Entering reports where the pointer is, as a move does.
  if (surface) self->input_.pointerAt(surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}

void WaylandSeat::leave(void* data, wl_pointer*, std::uint32_t, wl_surface*) {
  // Motion and buttons are ignored from here until the next enter.
  static_cast<WaylandSeat*>(data)->pointerSurface_ = nullptr;
}

void WaylandSeat::motion(void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
  auto* self = static_cast<WaylandSeat*>(data);
  // A motion event does not name its surface; it is the one last entered.
  if (self->pointerSurface_)
    self->input_.pointerAt(self->pointerSurface_, wl_fixed_to_double(x), wl_fixed_to_double(y));
}

void WaylandSeat::button(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t state) {
  auto* self = static_cast<WaylandSeat*>(data);
  if (!self->pointerSurface_) return;
  // Which button it was is not passed on.
  if (state == WL_POINTER_BUTTON_STATE_PRESSED)
    self->input_.buttonPressed();
  else
    self->input_.buttonReleased();
}

// Setting a null surface as the cursor hides the pointer. That is also the fallback when no arrow
// can be loaded. The checks run in this order so that the theme is not loaded for surfaces without
// an arrow.
void WaylandSeat::setCursor(std::uint32_t serial, wl_surface* over) {
  if (!pointer_) return;
  if (over && input_.showsArrow(over) && loadArrow()) {
    wl_pointer_set_cursor(pointer_, serial, arrow_, arrowHotspotX_, arrowHotspotY_);
    return;
  }
  wl_pointer_set_cursor(pointer_, serial, nullptr, 0, 0);
}

bool WaylandSeat::loadArrow() {
  // A loaded theme is not searched again until setCursorScale() drops it.
  if (cursorTheme_) return arrow_ != nullptr;
  // The user's theme (XCURSOR_THEME, XCURSOR_SIZE) where set, else the default theme; the
  // library has an arrow of its own when no theme is installed.
  int size = kCursorSize;
  // toInt() gives 0 for text that is no number, so an unset or malformed value leaves 24.
  if (const QByteArray wanted = qgetenv("XCURSOR_SIZE"); wanted.toInt() > 0) size = wanted.toInt();
  const QByteArray theme = qgetenv("XCURSOR_THEME");
  // The theme is loaded in buffer pixels: size 24 at scale 2 asks for pictures of 48.
  cursorTheme_ = wl_cursor_theme_load(theme.isEmpty() ? nullptr : theme.constData(), size * cursorScale_,
                                      connection_.globals().shm);
  if (!cursorTheme_) return false;
  // Themes name the arrow in the X11 way or in the CSS way, so both are tried.
  wl_cursor* cursor = wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr");
  if (!cursor) cursor = wl_cursor_theme_get_cursor(cursorTheme_, "default");
  if (!cursor || cursor->image_count == 0) return false;
  // Only the first picture is used; an animated cursor stands still.
  wl_cursor_image* image = cursor->images[0];
  if (!arrow_) arrow_ = wl_compositor_create_surface(connection_.globals().compositor);
  // At scale 2 a 48 pixel buffer covers 24 logical pixels. The damage below is counted in buffer
  // pixels, so the image's size goes in undivided.
  wl_surface_set_buffer_scale(arrow_, cursorScale_);
  wl_surface_attach(arrow_, wl_cursor_image_get_buffer(image), 0, 0);
  wl_surface_damage_buffer(arrow_, 0, 0, static_cast<std::int32_t>(image->width),
                           static_cast<std::int32_t>(image->height));
  wl_surface_commit(arrow_);
  // The hotspot is given in logical pixels: 8 in the picture becomes 4 at scale 2.
  arrowHotspotX_ = static_cast<int>(image->hotspot_x) / cursorScale_;
  arrowHotspotY_ = static_cast<int>(image->hotspot_y) / cursorScale_;
  return true;
}

void WaylandSeat::keyboardEnter(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface, wl_array*) {
  static_cast<WaylandSeat*>(data)->input_.keyboardEntered(surface);
}

void WaylandSeat::keyboardLeave(void* data, wl_keyboard*, std::uint32_t, wl_surface* surface) {
  static_cast<WaylandSeat*>(data)->input_.keyboardLeft(surface);
}

// The descriptor belongs to the receiver, so it is closed on each path. The mapping outlives it,
// and is needed only while the text is compiled. A keymap that cannot be mapped or compiled leaves
// the previous one in use.
void WaylandSeat::keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
  auto* self = static_cast<WaylandSeat*>(data);
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
    close(fd);
    return;
  }
  void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (text == MAP_FAILED) return;
  xkb_keymap* keymap = xkb_keymap_new_from_string(self->xkb_, static_cast<const char*>(text), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (!keymap) return;
  if (self->state_) xkb_state_unref(self->state_);
  if (self->keymap_) xkb_keymap_unref(self->keymap_);
  self->keymap_ = keymap;
  // The new state starts with no modifiers held; modifiers() fills them in.
  self->state_ = xkb_state_new(keymap);
}

void WaylandSeat::key(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
  auto* self = static_cast<WaylandSeat*>(data);
  // Releases need no handling: the compositor reports modifiers in an event of their own, so the
  // state is not updated from keys.
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) return;
  std::u16string text;
  if (self->state_) {
    // Zeroed, so a key without text yields an empty string. The key is still reported then, as is
    // any key pressed before a keymap came. Evdev code 30 is looked up as 38.
    char utf8[64] = {};
    xkb_state_key_get_utf8(self->state_, key + kEvdevOffset, utf8, sizeof utf8);
    text = QString::fromUtf8(utf8).toStdU16String();
  }
  self->input_.keyTyped(text);
}

void WaylandSeat::modifiers(void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                            std::uint32_t locked, std::uint32_t group) {
  auto* self = static_cast<WaylandSeat*>(data);
  // The compositor sends one effective group, which is passed as the locked layout, with the
  // depressed and latched layouts at 0.
  if (self->state_) xkb_state_update_mask(self->state_, depressed, latched, locked, 0, 0, group);
}

}  // namespace vorl
