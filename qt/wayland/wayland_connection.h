// The saver's own connection to the Wayland compositor and the globals it offers.
#pragma once

#include <wayland-client.h>

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

struct wl_compositor;
struct wl_subcompositor;
struct wl_shm;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zxdg_output_manager_v1;
struct wp_viewporter;

namespace vorl {

// The globals the saver binds. A null one is not offered; compositor and shm always are.
struct WaylandGlobals {
  wl_compositor* compositor = nullptr;
  wl_subcompositor* subcompositor = nullptr;
  wl_shm* shm = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;  // wlroots compositors, KDE: surfaces above panels
  xdg_wm_base* wmBase = nullptr;              // every desktop shell: full-screen toplevels
  zxdg_output_manager_v1* outputManager = nullptr;
  wp_viewporter* viewporter = nullptr;
};

// A connection of the program's own, apart from any the toolkit might hold, so that the saver can
// speak protocols the toolkit does not. Outputs and seats are handed on as they come and go; the
// connection's socket is served by the toolkit's event loop.
class WaylandConnection final {
 public:
  struct Announcements {
    std::function<void(std::uint32_t name, wl_output* output)> outputAdded;
    std::function<void(std::uint32_t name, wl_seat* seat)> seatAdded;
    std::function<void(std::uint32_t name)> removed;  // any global, by its name
  };

  // Nothing when there is no compositor to connect to, or it lacks what a surface needs.
  static std::unique_ptr<WaylandConnection> open(Announcements announcements);
  ~WaylandConnection();
  WaylandConnection(const WaylandConnection&) = delete;
  WaylandConnection& operator=(const WaylandConnection&) = delete;

  wl_display* display() const { return display_; }
  const WaylandGlobals& globals() const { return globals_; }
  // Waits until the compositor has answered every request sent so far.
  void roundtrip();
  // Serves the connection from the event loop: reads and dispatches what arrives, and sends
  // what is pending before the loop sleeps. lost runs when the compositor goes away.
  void serve(QObject* owner, std::function<void()> lost);

 private:
  WaylandConnection(wl_display* display, Announcements announcements);
  static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void globalRemove(void* data, wl_registry* registry, std::uint32_t name);
  void readAndDispatch();
  void checkAlive();

  wl_display* display_;
  wl_registry* registry_ = nullptr;
  Announcements announcements_;
  WaylandGlobals globals_;
  std::function<void()> lost_;
};

}  // namespace vorl
