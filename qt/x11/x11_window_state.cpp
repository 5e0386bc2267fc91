/*
 * Writes a property and attributes straight to the server for windows the toolkit made. Both
 * functions get the X id from winId(), which creates the native window if there is none yet.
 */
#include "qt/x11/x11_window_state.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <string_view>

#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

// Passing 0 makes the server create a name it does not know, so the result is none only when the
// request fails.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

}  // namespace

// Call it before the window is first shown, as the window manager reads this property on mapping.
// The two states replace those already set.
void keepOutOfTaskBar(QWidget* window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  // Qt keeps the states it finds on a window that is not yet mapped and adds its own
  // (full screen, above) to them when it shows the window.
  const std::array<xcb_atom_t, 2> states{Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), Atom(c, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, states.size(), states.data());
  xcb_flush(c);
}

void leavePaintingToServer(QWidget* window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
  if (!attributes) return;
  const std::uint32_t black = 0;
  xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &black);
  // The mask is replaced as a whole, so the other events the toolkit selected are carried over.
  const std::uint32_t events = attributes->your_event_mask & ~static_cast<std::uint32_t>(XCB_EVENT_MASK_EXPOSURE);
  xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &events);
  std::free(attributes);
  xcb_flush(c);
}

}  // namespace vorl
