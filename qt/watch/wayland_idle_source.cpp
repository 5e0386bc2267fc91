/*
 * Follows the person's idle time over a Wayland connection of its own, separate from any that Qt
 * holds. open() connects, lets the registry events fill in the seat and the idle globals, and
 * keeps one of the two protocols. arm() then asks for a notice, whose events come in through
 * readEvents() when the socket is readable and leave as idle() and resumed(). Any connection error
 * ends in lose(), after which arm() and disarm() do nothing.
 */
#include "qt/watch/wayland_idle_source.h"

#include <wayland-client.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

namespace vorl {
namespace {

constexpr std::uint32_t kSeatVersion = 1;

std::uint32_t milliseconds(std::chrono::seconds wait) {
  // Clamped at both ends: a wait of 0 becomes 1000 ms, 600 s becomes 600000, and from 4294968 s on
  // the result stays at 4294967295 instead of wrapping round to a short wait.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(wait, std::chrono::seconds(1)));
  return static_cast<std::uint32_t>(std::min<std::int64_t>(ms.count(), std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

std::unique_ptr<WaylandIdleSource> WaylandIdleSource::open(WaylandIdleProtocol protocol, QString* missing) {
  // With nullptr libwayland takes the display's name from the environment.
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    *missing = QStringLiteral("no Wayland compositor to connect to");
    return nullptr;
  }
  // The source owns the connection from here on, so each early return below also disconnects it
  // through the destructor.
  std::unique_ptr<WaylandIdleSource> source(new WaylandIdleSource(display));
  // The constructor only asks for the registry; the roundtrip waits until the compositor has
  // announced its globals, and global() has run for each by the time it returns.
  if (wl_display_roundtrip(display) < 0) {
    *missing = QStringLiteral("the Wayland compositor does not answer");
    return nullptr;
  }
  // The notices not wanted are let go.
  const bool ext = source->notifier_ && protocol != WaylandIdleProtocol::kdeIdle;
  // ext_idle_notifier_v1 is preferred: with `either` and both on offer, ext is true and kde false,
  // so the KDE global is released; with only the KDE one on offer, kde is true.
  const bool kde = !ext && source->kdeIdle_ && protocol != WaylandIdleProtocol::extIdleNotify;
  if (!ext && source->notifier_) {
    ext_idle_notifier_v1_destroy(source->notifier_);
    source->notifier_ = nullptr;
  }
  if (!kde && source->kdeIdle_) {
    org_kde_kwin_idle_destroy(source->kdeIdle_);
    source->kdeIdle_ = nullptr;
  }
  if (!source->notifier_ && !source->kdeIdle_) {
    switch (protocol) {
      case WaylandIdleProtocol::either:
        *missing = QStringLiteral(
            "the Wayland compositor reports no idle time (it offers neither "
            "ext_idle_notifier_v1 nor org_kde_kwin_idle)");
        break;
      case WaylandIdleProtocol::extIdleNotify:
        *missing = QStringLiteral("the Wayland compositor offers no ext_idle_notifier_v1");
        break;
      case WaylandIdleProtocol::kdeIdle:
        *missing = QStringLiteral("the Wayland compositor offers no org_kde_kwin_idle");
        break;
    }
    return nullptr;
  }
  if (!source->seat_) {
    *missing = QStringLiteral("the Wayland compositor offers no seat");
    return nullptr;
  }
  // Made last, once the source is known to be usable; lose() relies on events_, so arm() and
  // disarm() may be called only on a source that open() has returned.
  source->events_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display), QSocketNotifier::Read);
  connect(source->events_.get(), &QSocketNotifier::activated, source.get(), &WaylandIdleSource::readEvents);
  return source;
}

WaylandIdleSource::WaylandIdleSource(wl_display* display) : display_(display) {
  // libwayland keeps the pointer to a listener and not a copy, so this one and those in arm() are
  // static.
  static const wl_registry_listener listener{&WaylandIdleSource::global, &WaylandIdleSource::globalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
}

WaylandIdleSource::~WaylandIdleSource() {
  // The notifier goes before the disconnect closes its socket, and the proxies go before the
  // display they belong to.
  events_.reset();
  dropNotice();
  if (notifier_) ext_idle_notifier_v1_destroy(notifier_);
  if (kdeIdle_) org_kde_kwin_idle_destroy(kdeIdle_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

void WaylandIdleSource::global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                               std::uint32_t) {
  auto* self = static_cast<WaylandIdleSource*>(data);
  // The first seat is the person's: compositors with more than one seat are not the desktops
  // this watches.
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->seat_) {
    self->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, kSeatVersion));
  } else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
    self->notifier_ =
        static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
  } else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0) {
    self->kdeIdle_ = static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
  }
}

const char* WaylandIdleSource::protocolName() const {
  // Relies on open() having kept exactly one of the two globals.
  return notifier_ ? ext_idle_notifier_v1_interface.name : org_kde_kwin_idle_interface.name;
}

void WaylandIdleSource::arm(std::chrono::seconds wait) {
  if (lost_) return;
  // At most one notice exists at a time, so the events of an earlier wait cannot be taken for
  // those of the new one.
  dropNotice();
  if (notifier_) {
    static const ext_idle_notification_v1_listener listener{
        [](void* data, ext_idle_notification_v1*) { idled(data); },
        [](void* data, ext_idle_notification_v1*) { resumedAgain(data); }};
    notification_ = ext_idle_notifier_v1_get_idle_notification(notifier_, milliseconds(wait), seat_);
    ext_idle_notification_v1_add_listener(notification_, &listener, this);
  } else {
    static const org_kde_kwin_idle_timeout_listener listener{
        [](void* data, org_kde_kwin_idle_timeout*) { idled(data); },
        [](void* data, org_kde_kwin_idle_timeout*) { resumedAgain(data); }};
    timeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, milliseconds(wait));
    org_kde_kwin_idle_timeout_add_listener(timeout_, &listener, this);
  }
  // Requests wait in libwayland's buffer until flushed; without this the compositor might not
  // learn of the new notice. A failure here emits gone() before arm() returns.
  flushOrLose();
}

void WaylandIdleSource::disarm() {
  if (lost_) return;
  dropNotice();
  flushOrLose();
}

// Events still on their way for a notice that is let go are dropped by libwayland.
void WaylandIdleSource::dropNotice() {
  if (notification_) ext_idle_notification_v1_destroy(notification_);
  if (timeout_) org_kde_kwin_idle_timeout_release(timeout_);
  notification_ = nullptr;
  timeout_ = nullptr;
  // Cleared with the notice, so a wait that was replaced or stopped during idle time sends no
  // resumed() afterwards.
  idle_ = false;
}

void WaylandIdleSource::idled(void* data) {
  auto* self = static_cast<WaylandIdleSource*>(data);
  // Set before the signal: a handler may call arm() or disarm() at once, which clears the flag,
  // and setting it afterwards would undo that.
  self->idle_ = true;
  emit self->idle();
}

void WaylandIdleSource::resumedAgain(void* data) {
  auto* self = static_cast<WaylandIdleSource*>(data);
  // Passes on a resume only if idle() was reported for this same notice.
  if (!self->idle_) return;
  self->idle_ = false;
  emit self->resumed();
}

void WaylandIdleSource::readEvents() {
  // The source is this connection's only reader: a failed prepare means that events are queued
  // already, and they are dispatched first.
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) return lose();
  }
  // A successful prepare must be followed by a read. The read only queues the events; the dispatch
  // after it calls the listeners, and so idled() and resumedAgain().
  if (wl_display_read_events(display_) < 0) return lose();
  if (wl_display_dispatch_pending(display_) < 0) return lose();
  flushOrLose();
}

void WaylandIdleSource::flushOrLose() {
  // EAGAIN means that the socket is full for now: the rest stays buffered for a later flush and
  // the connection still stands.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) return lose();
  // Catches an error that libwayland recorded earlier, such as a protocol error, even when the
  // flush itself went through.
  if (wl_display_get_error(display_) != 0) lose();
}

void WaylandIdleSource::lose() {
  if (lost_) return;
  lost_ = true;
  // A closed socket stays readable, so the notifier would otherwise fire without end.
  events_->setEnabled(false);
  emit gone();
}

}  // namespace vorl
