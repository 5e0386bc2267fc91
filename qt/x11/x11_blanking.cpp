/*
 * Holds off the server's blanking in one of two ways, chosen once per call: a single suspend
 * request where canSuspend finds the extension recent enough, otherwise a repeating timer that
 * resets the idle time. Both use the toolkit's connection and flush it, since xcb only queues
 * requests.
 */
#include "qt/x11/x11_blanking.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QTimer>
#include <cstdlib>

#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

// Well under the shortest timeout a user sets with `xset s`.
constexpr int kResetIntervalMs = 4000;

// Suspend came with version 1.1 of the extension.
bool canSuspend(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
  if (!extension || !extension->present) return false;
  const XcbReply<xcb_screensaver_query_version_reply_t> version(
      xcb_screensaver_query_version_reply(c, xcb_screensaver_query_version(c, 1, 1), nullptr));
  // 1.1 and 2.0 pass, 1.0 does not, and a failed query counts as no.
  const bool ok = version && (version->server_major_version > 1 ||
                              (version->server_major_version == 1 && version->server_minor_version >= 1));
  return ok;
}

}  // namespace

void holdOffServerBlanking(QObject* owner) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  if (canSuspend(c)) {
    xcb_screensaver_suspend(c, 1);
    xcb_flush(c);
    return;
  }
  auto* timer = new QTimer(owner);
  QObject::connect(timer, &QTimer::timeout, timer, [c] {
    xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
    xcb_flush(c);
  });
  timer->start(kResetIntervalMs);
  // Resets now, as the timer first fires after 4 seconds.
  xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
  xcb_flush(c);
}

}  // namespace vorl
