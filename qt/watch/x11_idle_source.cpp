/*
 * Turns alarms on the X server's idle counter into the idle(), resumed() and gone() signals. arm()
 * sets the idle alarm; when it fires, readEvents() swaps it for the input alarm, and when that one
 * fires the cycle ends in Phase::Off until arm() is called again. Requests and events share one
 * connection, which the destructor closes. The phase decides which alarm event counts, so one
 * still queued when disarm() runs is dropped.
 */
#include "qt/watch/x11_idle_source.h"

#include <xcb/screensaver.h>

#include <QSocketNotifier>
#include <cstring>
#include <string_view>

#include "qt/x11/x11_connection.h"

namespace vorl {
namespace {

// The high half keeps the sign and the low half is plain bits: 300000 gives {0, 300000}, -1 gives
// {-1, 0xFFFFFFFF}.
xcb_sync_int64_t int64Of(std::int64_t value) {
  return {static_cast<std::int32_t>(value >> 32), static_cast<std::uint32_t>(value & 0xFFFFFFFF)};
}

// The low half is unsigned, so widening it never smears a sign over the high half: {1, 5} gives
// 4294967301.
std::int64_t valueOf(const xcb_sync_int64_t& value) { return (static_cast<std::int64_t>(value.hi) << 32) | value.lo; }

// The server's counter of the time since the last input on any device, in milliseconds. The
// list is read by hand: each entry is padded to four bytes, which xcb's iterator misses.
std::optional<xcb_sync_counter_t> idleTimeCounter(xcb_connection_t* c) {
  const XcbReply<xcb_sync_list_system_counters_reply_t> counters(
      xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr));
  if (!counters) return std::nullopt;
  // The entries follow the fixed part of the reply, whose length field counts them in units of
  // four bytes.
  const auto* at = reinterpret_cast<const std::uint8_t*>(counters.get() + 1);
  const std::uint8_t* end = at + std::size_t{4} * counters->length;
  constexpr std::size_t kHead = 14;  // the counter (4 bytes), its resolution (8), the name's length (2)
  for (std::uint32_t i = 0; i < counters->counters_len && at + kHead <= end; ++i) {
    xcb_sync_counter_t counter;
    std::uint16_t nameLength;
    std::memcpy(&counter, at, sizeof counter);
    std::memcpy(&nameLength, at + 12, sizeof nameLength);
    // The name's length comes from the reply, so it is checked against the end before the name is
    // viewed.
    if (at + kHead + nameLength > end) break;
    const std::string_view name(reinterpret_cast<const char*>(at + kHead), nameLength);
    if (name == "IDLETIME") return counter;
    // Rounds the entry up to a multiple of four: a name of 8 bytes makes 22, so the next entry
    // starts 24 bytes on.
    at += (kHead + nameLength + 3) & ~std::size_t{3};
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<X11IdleSource> X11IdleSource::connect(const char* display) {
  xcb_connection_t* c = xcb_connect(display, nullptr);
  if (xcb_connection_has_error(c)) {
    // A failed xcb_connect still returns an object, which has to be freed this way.
    xcb_disconnect(c);
    return nullptr;
  }
  // This reply is cached by the connection and belongs to it, so unlike the others it is not
  // freed.
  const xcb_query_extension_reply_t* sync = xcb_get_extension_data(c, &xcb_sync_id);
  const XcbReply<xcb_sync_initialize_reply_t> version(
      sync && sync->present ? xcb_sync_initialize_reply(c, xcb_sync_initialize(c, 3, 1), nullptr) : nullptr);
  const std::optional<xcb_sync_counter_t> idleTime = version ? idleTimeCounter(c) : std::nullopt;
  if (!idleTime) {
    xcb_disconnect(c);
    return nullptr;
  }
  // The screen points into the connection's setup data and is valid only as long as the
  // connection.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  return std::unique_ptr<X11IdleSource>(new X11IdleSource(c, screen, *idleTime, sync->first_event));
}

// The alarm ids are only reserved here; setAlarm() creates each alarm on its first use.
X11IdleSource::X11IdleSource(xcb_connection_t* connection, xcb_screen_t* screen, xcb_sync_counter_t idleTime,
                             std::uint8_t syncEvents)
    : c_(connection),
      screen_(screen),
      idleTime_(idleTime),
      syncEvents_(syncEvents),
      idleAlarm_(xcb_generate_id(connection)),
      inputAlarm_(xcb_generate_id(connection)) {
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, &X11IdleSource::readEvents);
}

X11IdleSource::~X11IdleSource() { xcb_disconnect(c_); }

// An alarm that sends one event when the counter passes the value in the test's direction.
void X11IdleSource::setAlarm(xcb_sync_alarm_t alarm, bool& made, std::int64_t value, xcb_sync_testtype_t test) {
  const xcb_sync_int64_t at = int64Of(value);
  // The values stand in the order of the mask's bits, and the 64-bit value and delta take two
  // words each, high half first. The last word turns the alarm's events on.
  const std::uint32_t values[] = {idleTime_,
                                  XCB_SYNC_VALUETYPE_ABSOLUTE,
                                  static_cast<std::uint32_t>(at.hi),
                                  at.lo,
                                  static_cast<std::uint32_t>(test),
                                  0,
                                  0,
                                  1};
  constexpr std::uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                                 XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
  // An id can be created only once, so later calls change the existing alarm; made is a reference
  // so that this is remembered.
  if (made) {
    xcb_sync_change_alarm(c_, alarm, mask, values);
  } else {
    xcb_sync_create_alarm(c_, alarm, mask, values);
    made = true;
  }
}

void X11IdleSource::stopAlarm(xcb_sync_alarm_t alarm, bool made) {
  if (!made) return;
  // An alarm that waits for a value the counter never falls to again sends nothing.
  const std::uint32_t values[] = {0xFFFFFFFFu >> 1, 0xFFFFFFFFu, XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON, 0};
  // The alarm is parked at the largest 64-bit value with its events off, not destroyed, so
  // setAlarm() can change it again under the same id.
  xcb_sync_change_alarm(c_, alarm, XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_EVENTS, values);
}

// A second call replaces the earlier wait, whatever the phase. The counter runs in milliseconds,
// so 300 seconds become 300000.
void X11IdleSource::arm(std::chrono::seconds wait) {
  // Compared, not a transition: a person already idle that long is idle at once.
  setAlarm(idleAlarm_, idleAlarmMade_, std::chrono::milliseconds(wait).count(), XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
  stopAlarm(inputAlarm_, inputAlarmMade_);
  phase_ = Phase::Waiting;
  // Nothing here waits for a reply, so without the flush the requests could sit in xcb's buffer.
  xcb_flush(c_);
}

void X11IdleSource::disarm() {
  stopAlarm(idleAlarm_, idleAlarmMade_);
  stopAlarm(inputAlarm_, inputAlarmMade_);
  phase_ = Phase::Off;
  xcb_flush(c_);
}

void X11IdleSource::readEvents() {
  // One wake-up of the notifier can stand for several events, so the queue is emptied.
  while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
    // The top bit only marks events sent by another client.
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == syncEvents_ + XCB_SYNC_ALARM_NOTIFY) {
      const auto* alarm = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
      // If the alarm comes at 300004, the input alarm is set at 300003: the rising count never
      // crosses it downwards, but the drop after input does.
      if (alarm->alarm == idleAlarm_ && phase_ == Phase::Waiting) {
        phase_ = Phase::Idle;
        stopAlarm(idleAlarm_, idleAlarmMade_);
        // Input sets the counter back to nothing: below the value it had when the alarm came.
        setAlarm(inputAlarm_, inputAlarmMade_, valueOf(alarm->counter_value) - 1,
                 XCB_SYNC_TESTTYPE_NEGATIVE_TRANSITION);
        xcb_flush(c_);
        // Emitted last, so that a slot calling arm() or disarm() at once is not overwritten by the
        // steps above.
        emit idle();
      } else if (alarm->alarm == inputAlarm_ && phase_ == Phase::Idle) {
        phase_ = Phase::Off;
        stopAlarm(inputAlarm_, inputAlarmMade_);
        xcb_flush(c_);
        emit resumed();
      }
    }
    std::free(event);
  }
  if (xcb_connection_has_error(c_)) {
    // A broken socket can stay readable, which would wake the notifier, and emit gone(), over and
    // over.
    notifier_->setEnabled(false);
    emit gone();
  }
}

void X11IdleSource::countAsInput() {
  xcb_force_screen_saver(c_, XCB_SCREEN_SAVER_RESET);
  xcb_flush(c_);
}

bool X11IdleSource::keyboardTaken() {
  // The only way to learn of a grab is to try one. Success means that nobody held the keyboard,
  // and it is given back at once; the flush keeps keys from going to this client any longer.
  const XcbReply<xcb_grab_keyboard_reply_t> grab(xcb_grab_keyboard_reply(
      c_, xcb_grab_keyboard(c_, 0, screen_->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
      nullptr));
  if (!grab) return false;
  if (grab->status == XCB_GRAB_STATUS_SUCCESS) {
    xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
    xcb_flush(c_);
    return false;
  }
  return grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED || grab->status == XCB_GRAB_STATUS_FROZEN;
}

bool X11IdleSource::coveredByWindow() {
  const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, screen_->root), nullptr));
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  // Topmost first: the windows in front are the likely cover.
  for (int i = count - 1; i >= 0; --i) {
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr));
    // A window may vanish during the walk; its null reply just skips it.
    if (!attributes || !attributes->override_redirect || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c_, xcb_get_geometry(c_, children[i]), nullptr));
    // A window may overhang: on a screen of 1920 x 1080, one at (-10, -10) must measure at least
    // 1930 x 1090.
    if (geometry && geometry->x <= 0 && geometry->y <= 0 && geometry->x + geometry->width >= screen_->width_in_pixels &&
        geometry->y + geometry->height >= screen_->height_in_pixels)
      return true;
  }
  return false;
}

bool X11IdleSource::screenCovered() {
  const xcb_query_extension_reply_t* saver = xcb_get_extension_data(c_, &xcb_screensaver_id);
  if (saver && saver->present) {
    const XcbReply<xcb_screensaver_query_info_reply_t> info(
        xcb_screensaver_query_info_reply(c_, xcb_screensaver_query_info(c_, screen_->root), nullptr));
    if (info && info->state == XCB_SCREENSAVER_STATE_ON) return true;
  }
  // The grab and the walk over the windows run only when the saver query has not already settled
  // it.
  return keyboardTaken() || coveredByWindow();
}

}  // namespace vorl
