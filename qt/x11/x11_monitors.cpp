#include "qt/x11/x11_monitors.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xinerama.h>


#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

bool randrMonitors(xcb_connection_t* c, std::vector<QRect>& monitors, std::size_t& primary) {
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

// The heads of an active Xinerama, the first one taken as primary (Xinerama names none).
std::vector<QRect> xineramaHeads(xcb_connection_t* c) {
  std::vector<QRect> heads;
  const xcb_query_extension_reply_t* xinerama = xcb_get_extension_data(c, &xcb_xinerama_id);
  if (!xinerama || !xinerama->present) return heads;
  const XcbReply<xcb_xinerama_is_active_reply_t> active(
      xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr));
  if (!active || !active->state) return heads;
  const XcbReply<xcb_xinerama_query_screens_reply_t> screens(
      xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr));
  if (!screens) return heads;
  for (auto s = xcb_xinerama_query_screens_screen_info_iterator(screens.get()); s.rem;
       xcb_xinerama_screen_info_next(&s))
    heads.emplace_back(s.data->x_org, s.data->y_org, s.data->width, s.data->height);
  return heads;
}

}  // namespace

bool x11Monitors(std::vector<QRect>& monitors, std::size_t& primary) {
  xcb_connection_t* c = x11Connection();
  if (!c) return false;
  const bool haveRandr = randrMonitors(c, monitors, primary);
  // A server that joins several screens with Xinerama (Xephyr or Xvfb with +xinerama and two
  // screens, or an old multi-head setup) may list them all as one RandR monitor; each head is
  // a monitor of its own then.
  if (haveRandr && monitors.size() > 1) return true;
  std::vector<QRect> heads = xineramaHeads(c);
  if (heads.size() <= 1) return haveRandr;
  monitors = std::move(heads);
  primary = 0;
  return true;
}

}  // namespace vorl
