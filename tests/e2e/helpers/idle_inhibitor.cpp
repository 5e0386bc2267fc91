// A Wayland client that holds the desktop's idle time off as a video player does: a small grey
// window with an idle inhibitor on its surface. It prints "ready" once the window is shown and
// the inhibitor made; "release" on standard input lets the inhibitor go (the window stays, and
// it prints "released"), "hold" takes a new one ("held"). It ends at the end of its input.
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// The four pointers stay null for any interface the registry does not announce, which is how main
// tells what the compositor lacks. configured turns true at the first configure and never goes
// back.
struct Client {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* wmBase = nullptr;
  zwp_idle_inhibit_manager_v1* inhibitManager = nullptr;
  bool configured = false;
};

// Binds each interface at version 1, so the compositor sends this client only the events of that
// version; the later bounds and capabilities events of the toplevel do not arrive.
void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* client = static_cast<Client*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
    client->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    client->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
    client->wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  } else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0) {
    client->inhibitManager = static_cast<zwp_idle_inhibit_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
  }
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{global, globalRemove};

// A client that leaves pings unanswered may be treated as hung, so the main loop has to keep
// dispatching for as long as the window is up.
void ping(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener{ping};

// The acknowledgement has to come before the commit that attaches the first buffer; setting
// configured ends the wait in main.
void configure(void* data, xdg_surface* surface, uint32_t serial) {
  xdg_surface_ack_configure(surface, serial);
  static_cast<Client*>(data)->configured = true;
}
const xdg_surface_listener kSurfaceListener{configure};

// The suggested size is ignored: the window keeps its fixed buffer size.
void toplevelConfigure(void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {}
void toplevelClose(void*, xdg_toplevel*) {}
void toplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
void toplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener kToplevelListener{toplevelConfigure, toplevelClose, toplevelBounds, toplevelCapabilities};

// Makes one shared-memory image of 320 * 4 = 1280 bytes a row, 1280 * 240 = 307200 in all. Filling
// every byte with 0x80 gives equal red, green and blue, and the format ignores the fourth byte.
wl_buffer* greyBuffer(wl_shm* shm) {
  const int stride = kWidth * 4, size = stride * kHeight;
  const int fd = memfd_create("vorl-inhibitor", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, size) != 0) return nullptr;
  void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) return nullptr;
  std::memset(pixels, 0x80, size);
  // The pixels live on in the memory file, so this mapping is no longer needed.
  munmap(pixels, size);
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, kWidth, kHeight, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive, and libwayland duplicated the descriptor when it
  // queued the request, so both can go here.
  wl_shm_pool_destroy(pool);
  close(fd);
  return buffer;
}

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "vorl_idle_inhibitor: no Wayland compositor\n");
    return 1;
  }
  Client client;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &client);
  // Waits until the compositor has announced its globals, so that a null pointer below means a
  // missing one.
  wl_display_roundtrip(display);
  if (!client.compositor || !client.shm || !client.wmBase || !client.inhibitManager) {
    std::fprintf(stderr, "vorl_idle_inhibitor: the compositor lacks a shell, shared memory or idle inhibitors\n");
    return 1;
  }
  xdg_wm_base_add_listener(client.wmBase, &kWmBaseListener, nullptr);
  wl_surface* surface = wl_compositor_create_surface(client.compositor);
  xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(client.wmBase, surface);
  xdg_surface_add_listener(shellSurface, &kSurfaceListener, &client);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
  xdg_toplevel_add_listener(toplevel, &kToplevelListener, nullptr);
  xdg_toplevel_set_title(toplevel, "inhibitor");
  // A commit without a buffer asks for the first configure; attaching one before that is a
  // protocol error.
  wl_surface_commit(surface);
  while (!client.configured && wl_display_dispatch(display) >= 0) {
  }
  wl_surface_attach(surface, greyBuffer(client.shm), 0, 0);
  wl_surface_damage(surface, 0, 0, kWidth, kHeight);
  wl_surface_commit(surface);
  zwp_idle_inhibitor_v1* inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(client.inhibitManager, surface);
  // Ensures the compositor has handled the window's commit and the new inhibitor before a test
  // reads "ready".
  wl_display_roundtrip(display);
  std::printf("ready\n");
  std::fflush(stdout);

  std::string line;
  pollfd fds[2] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  while (true) {
    // Sends what is still queued, such as a pong from the last dispatch, before poll sleeps with
    // no time limit.
    wl_display_flush(display);
    if (poll(fds, 2, -1) < 0) break;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      if (wl_display_dispatch(display) < 0) break;
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char c;
      // Reads a byte at a time without buffering, so that poll still reports any input left over;
      // end of input returns 0 and leaves the loop.
      if (read(STDIN_FILENO, &c, 1) != 1) break;
      if (c != '\n') {
        line += c;
        continue;
      }
      // The inhibitor pointer doubles as the state: a second "release", or a "hold" while one is
      // held, prints nothing.
      if (line == "release" && inhibitor) {
        zwp_idle_inhibitor_v1_destroy(inhibitor);
        inhibitor = nullptr;
        // The answer is printed only after the compositor has dropped the inhibitor, so a test can
        // measure idle time from it.
        wl_display_roundtrip(display);
        std::printf("released\n");
      } else if (line == "hold" && !inhibitor) {
        inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(client.inhibitManager, surface);
        wl_display_roundtrip(display);
        std::printf("held\n");
      }
      std::fflush(stdout);
      line.clear();
    }
  }
  wl_display_disconnect(display);
  return 0;
}
