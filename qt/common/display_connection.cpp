#include "qt/common/display_connection.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdarg>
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

bool reachesWayland() {
  // The client library names its own failures on standard error ("XDG_RUNTIME_DIR is invalid");
  // here only the program's one line is said. Its messages go to standard error again afterwards,
  // as they did before.
  wl_log_set_handler_client(quiet);
  // The library finds the display itself, from WAYLAND_DISPLAY and XDG_RUNTIME_DIR, as it will
  // for the toolkit.
  wl_display* display = wl_display_connect(nullptr);
  wl_log_set_handler_client(toStandardError);
  if (!display) return false;
  wl_display_disconnect(display);
  return true;
}

}  // namespace

std::optional<std::string> unreachableDisplay() {
  const std::optional<std::vector<DisplayToTry>> displays = displaysInOrder(fromEnvironment);
  if (!displays) return std::nullopt;
  for (const DisplayToTry& display : *displays)
    if (display.system == WindowSystem::X11 ? reachesX(display.name) : reachesWayland()) return std::nullopt;
  return unreachableDisplaysMessage(*displays);
}

}  // namespace vorl
