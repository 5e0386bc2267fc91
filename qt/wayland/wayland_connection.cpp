/*
 * Connects to the compositor, collects its globals and then lets Qt's event loop drive the
 * connection. The constructor asks for the registry, and the round trip in open() brings the
 * announcements into global(), which keeps the single globals and hands outputs and seats to the
 * callbacks. After serve(), the socket's notifier reads and dispatches, while the loop's
 * aboutToBlock signal sends the gathered requests. These paths and roundtrip() end in
 * checkAlive(), which can report a lost display only once serve() has stored a callback.
 */
#include "qt/wayland/wayland_connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cstring>

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace vorl {
namespace {

// The versions the saver is written for; a compositor may offer newer ones.
constexpr std::uint32_t kCompositorVersion = 4;  // damage in buffer pixels
constexpr std::uint32_t kOutputVersion = 2;      // scale and done
constexpr std::uint32_t kSeatVersion = 5;
constexpr std::uint32_t kLayerShellVersion = 2;
constexpr std::uint32_t kXdgOutputVersion = 3;

// Binds at the lower of the two versions, since asking for more than is offered is a protocol
// error that ends the connection: a compositor offered at 6 is bound at 4, a layer shell offered
// at 1 stays at 1. T must match the interface, as the cast checks nothing.
template <typename T>
T* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface, std::uint32_t offered,
        std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// A shell may treat a client that leaves pings unanswered as hung; the pong has to carry the
// ping's serial.
void ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener{ping};

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::open(Announcements announcements) {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return nullptr;
  // The object owns the display from here on, so the early return below also disconnects it.
  std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display, std::move(announcements)));
  connection->roundtrip();
  const WaylandGlobals& g = connection->globals_;
  // Either shell will do for the black surfaces. Viewporter and the xdg-output manager may be
  // missing, so their users must expect null.
  if (!g.compositor || !g.shm || !g.subcompositor || (!g.layerShell && !g.wmBase)) return nullptr;
  return connection;
}

WaylandConnection::WaylandConnection(wl_display* display, Announcements announcements)
    : display_(display), announcements_(std::move(announcements)) {
  // Static because libwayland keeps the pointer to the listener and makes no copy.
  static const wl_registry_listener listener{&WaylandConnection::global, &WaylandConnection::globalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
}

WaylandConnection::~WaylandConnection() { wl_display_disconnect(display_); }

void WaylandConnection::global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                               std::uint32_t version) {
  auto* self = static_cast<WaylandConnection*>(data);
  WaylandGlobals& g = self->globals_;
  const auto is = [interface](const wl_interface& i) { return std::strcmp(interface, i.name) == 0; };
  if (is(wl_compositor_interface)) {
    // An older compositor leaves the pointer null, and open() then fails: wl_surface_damage_buffer
    // exists only from version 4.
    if (version >= kCompositorVersion)
      g.compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, version, kCompositorVersion);
  } else if (is(wl_subcompositor_interface)) {
    g.subcompositor = bind<wl_subcompositor>(registry, name, &wl_subcompositor_interface, version, 1);
  } else if (is(wl_shm_interface)) {
    g.shm = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (is(zwlr_layer_shell_v1_interface)) {
    g.layerShell =
        bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
  } else if (is(xdg_wm_base_interface)) {
    g.wmBase = bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
    xdg_wm_base_add_listener(g.wmBase, &kWmBaseListener, nullptr);
  } else if (is(zxdg_output_manager_v1_interface)) {
    g.outputManager =
        bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, kXdgOutputVersion);
  } else if (is(wp_viewporter_interface)) {
    g.viewporter = bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
  } else if (is(wl_output_interface)) {
    // Below version 2 an output sends no done event and could not become ready, so it is not
    // announced.
    if (version >= kOutputVersion && self->announcements_.outputAdded)
      self->announcements_.outputAdded(name,
                                       bind<wl_output>(registry, name, &wl_output_interface, version, kOutputVersion));
  } else if (is(wl_seat_interface)) {
    if (self->announcements_.seatAdded)
      self->announcements_.seatAdded(name, bind<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion));
  }
}

void WaylandConnection::globalRemove(void* data, wl_registry*, std::uint32_t name) {
  auto* self = static_cast<WaylandConnection*>(data);
  if (self->announcements_.removed) self->announcements_.removed(name);
}

void WaylandConnection::roundtrip() {
  wl_display_roundtrip(display_);
  checkAlive();
}

// Needs a running application object, whose event dispatcher is used here. The handlers end with
// owner but use this connection, so it must last as long as owner still receives events.
void WaylandConnection::serve(QObject* owner, std::function<void()> lost) {
  lost_ = std::move(lost);
  auto* notifier = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [this] { readAndDispatch(); });
  // Requests made by timers and events go out in one write before the loop sleeps.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, owner, [this] {
    // Dispatching comes before the flush because the handlers may make requests of their own,
    // which then leave in the same write.
    wl_display_dispatch_pending(display_);
    wl_display_flush(display_);
    checkAlive();
  });
}

void WaylandConnection::readAndDispatch() {
  // Another reader cannot exist on this connection, so a failed prepare only means that events
  // are already queued; they are dispatched below either way.
  if (wl_display_prepare_read(display_) == 0) wl_display_read_events(display_);
  wl_display_dispatch_pending(display_);
  checkAlive();
}

// A display error is permanent, so lost runs again at each later check if it returns.
void WaylandConnection::checkAlive() {
  if (wl_display_get_error(display_) != 0 && lost_) lost_();
}

}  // namespace vorl
