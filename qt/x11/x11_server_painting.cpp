/*
 * Changes two attributes of the widget's X window, its background and its event mask, so that the
 * server paints it without telling the program.
 */
#include "qt/x11/x11_server_painting.h"

#include <xcb/xcb.h>

#include <QWidget>

#include "qt/x11/x11_connection.h"

namespace vorl {

void leavePaintingToServer(QWidget* window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
  if (!attributes) return;
  const std::uint32_t black = 0;
  xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &black);
  // Setting a mask replaces the old one, so the client's current mask is read first and only
  // exposure is taken out.
  const std::uint32_t events = attributes->your_event_mask & ~static_cast<std::uint32_t>(XCB_EVENT_MASK_EXPOSURE);
  xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c);
}

}  // namespace vorl
