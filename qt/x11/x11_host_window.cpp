/*
 * Paints and queries a window by its id over the toolkit's X connection; the two queries wait for
 * the server's reply.
 */
#include "qt/x11/x11_host_window.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "qt/x11/x11_connection.h"

namespace vorl {

void paintBlack(std::uint32_t window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const std::uint32_t black = 0;
  xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXEL, &black);
  // A width and height of 0 reach to the window's far edges, so all of it is cleared.
  xcb_clear_area(c, 0, window, 0, 0, 0, 0);
  xcb_flush(c);
}

QSize windowSize(std::uint32_t window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return {};
  const XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

bool windowGone(std::uint32_t window) {
  xcb_connection_t* c = x11Connection();
  if (!c) return false;
  xcb_generic_error_t* error = nullptr;
  const XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error));
  // Only a bad-window error counts; a lost connection gives no reply and no error, and so reads as
  // not gone.
  const bool gone = error && error->error_code == XCB_WINDOW;
  std::free(error);
  return gone;
}

}  // namespace vorl
