#include "qt/x11/x11_monitors.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

}  // namespace

bool x11Monitors(std::vector<QRect>& monitors, std::size_t& primary) {
  xcb_connection_t* c = x11Connection();
  if (!c) return false;
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return false;
  const XcbReply<xcb_randr_get_monitors_reply_t> reply(
      xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, rootOf(c), 1), nullptr));
  if (!reply) return false;
  monitors.clear();
  primary = 0;
  for (auto m = xcb_randr_get_monitors_monitors_iterator(reply.get()); m.rem; xcb_randr_monitor_info_next(&m)) {
    if (m.data->primary) primary = monitors.size();
    monitors.emplace_back(m.data->x, m.data->y, m.data->width, m.data->height);
  }
  return true;
}

}  // namespace vorl
