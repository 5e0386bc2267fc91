#include "qt/x11/x11_keyboard_focus.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

#include "qt/x11/x11_connection.h"

namespace vorl {

X11KeyboardFocus::X11KeyboardFocus(std::function<void()> taken) : taken_(std::move(taken)) {}

X11KeyboardFocus::~X11KeyboardFocus() {
  if (filtering_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void X11KeyboardFocus::keepOn(std::uint32_t window) {
  if (!x11Connection()) return;
  window_ = window;
  if (!filtering_) QCoreApplication::instance()->installNativeEventFilter(this);
  filtering_ = true;
  // A window that is not shown yet takes the focus when it is mapped.
  xcb_connection_t* c = x11Connection();
  const XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr));
  if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) focus();
}

void X11KeyboardFocus::focus() {
  xcb_connection_t* c = x11Connection();
  // The current time, not the last event's: a window manager that gave the focus away since
  // would make an older request count for nothing.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
  xcb_flush(c);
}

bool X11KeyboardFocus::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
      if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_) focus();
      break;
    case XCB_FOCUS_OUT: {
      const auto* out = reinterpret_cast<const xcb_focus_out_event_t*>(event);
      if (out->event != window_) break;
      if (out->mode == XCB_NOTIFY_MODE_GRAB) {
        taken_();
      } else if (out->mode == XCB_NOTIFY_MODE_NORMAL && out->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                 out->detail != XCB_NOTIFY_DETAIL_POINTER) {
        // Another window took the focus; a grab's end gives it back by itself.
        focus();
      }
      break;
    }
    default: break;
  }
  return false;
}

}  // namespace vorl
