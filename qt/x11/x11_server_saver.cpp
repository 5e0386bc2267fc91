#include "qt/x11/x11_server_saver.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QCoreApplication>

#include "qt/x11/x11_connection.h"

namespace vorl {

X11ServerSaver::X11ServerSaver(std::function<void()> activated) : activated_(std::move(activated)) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
  if (!extension || !extension->present) return;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_screensaver_select_input(c, root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
  xcb_flush(c);
  notifyEvent_ = extension->first_event + XCB_SCREENSAVER_NOTIFY;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11ServerSaver::~X11ServerSaver() {
  if (notifyEvent_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11ServerSaver::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != notifyEvent_) return false;
  // Only a change is told: on means the saver came on after the run had started. A cycle while
  // it is on (xss-lock's time to lock after its notifier) is for the programs that wait for it.
  if (reinterpret_cast<const xcb_screensaver_notify_event_t*>(event)->state == XCB_SCREENSAVER_STATE_ON) activated_();
  return false;
}

}  // namespace vorl
