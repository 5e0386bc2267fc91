#include "qt/common/display_connection.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/display_order.h"

namespace vorl {
namespace {

std::optional<std::string> fromEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

bool reachesX(const std::string& name) {
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached;
}

void quiet(const char*, va_list) {}
void toStandardError(const char* format, va_list arguments) { std::vfprintf(stderr, format, arguments); }

void answered(void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }
const wl_callback_listener kAnswered{answered};

// Sends one request and waits at most the bound for its answer. A socket that takes the
// connection and stays silent (a stopped compositor), or that speaks something else (an X
// server's, one that closes at once, one that sends garbage) is Silent.
bool answersWithin(wl_display* display, std::chrono::milliseconds bound) {
  bool done = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &kAnswered, &done);
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done) {
    if (wl_display_flush(display) < 0 && errno != EAGAIN) break;
    if (wl_display_prepare_read(display) != 0) {
      if (wl_display_dispatch_pending(display) < 0) break;
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd socket{wl_display_get_fd(display), POLLIN, 0};
    const int ready = left.count() > 0 ? poll(&socket, 1, static_cast<int>(left.count())) : 0;
    if (ready <= 0) {
      wl_display_cancel_read(display);
      if (ready < 0 && errno == EINTR) continue;
      break;
    }
    if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) break;
  }
  wl_callback_destroy(sync);
  return done;
}

Reach reachWayland() {
  // The client library names its own failures on standard error ("XDG_RUNTIME_DIR is invalid");
  // here only the program's one line is said. Its messages go to standard error again afterwards,
  // as they did before.
  wl_log_set_handler_client(quiet);
  // The library finds the display itself, from WAYLAND_DISPLAY and XDG_RUNTIME_DIR, as it will
  // for the toolkit.
  wl_display* display = wl_display_connect(nullptr);
  Reach reach = Reach::Absent;
  if (display) {
    reach = answersWithin(display, kWaylandAnswerWait) ? Reach::Reached : Reach::Silent;
    wl_display_disconnect(display);
  }
  wl_log_set_handler_client(toStandardError);
  return reach;
}

}  // namespace

std::optional<DisplayChoice> reachableDisplay() {
  const std::optional<std::vector<DisplayToTry>> displays = displaysInOrder(fromEnvironment);
  if (!displays) return std::nullopt;
  return chooseDisplay(*displays, [](const DisplayToTry& display) {
    if (display.system == WindowSystem::Wayland) return reachWayland();
    return reachesX(display.name) ? Reach::Reached : Reach::Absent;
  });
}

}  // namespace vorl
