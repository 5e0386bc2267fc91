// A test helper that is a pointer device to a wlroots compositor (sway), driven from standard input.
//
// A headless compositor has no input devices, so its seat offers clients no pointer; this helper
// adds one through the virtual-pointer protocol and holds it while it runs. It reads commands,
// one a line, and answers "ok" once the compositor has them (or "error"):
//   to X Y      puts the pointer at X, Y of the desktop, whose size is given as the arguments
//   by DX DY    moves it by DX, DY
//   click       presses and releases the left button
// It prints "ready" once the pointer exists and ends at the end of its input.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemove};

std::uint32_t eventTime = 0;  // the events' clock, in milliseconds: each event a little later

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vorl_virtual_pointer WIDTH HEIGHT\n", stderr);
    return 2;
  }
  const auto width = static_cast<std::uint32_t>(std::atoi(argv[1]));
  const auto height = static_cast<std::uint32_t>(std::atoi(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return 1;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (!manager) return 1;
  zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  if (wl_display_roundtrip(display) < 0) return 1;
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    int a = 0, b = 0;
    words >> command >> a >> b;
    bool ok = true;
    eventTime += 10;
    if (command == "to") {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, eventTime, static_cast<std::uint32_t>(a),
                                              static_cast<std::uint32_t>(b), width, height);
    } else if (command == "by") {
      zwlr_virtual_pointer_v1_motion(pointer, eventTime, wl_fixed_from_int(a), wl_fixed_from_int(b));
    } else if (command == "click") {
      zwlr_virtual_pointer_v1_button(pointer, eventTime, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
      zwlr_virtual_pointer_v1_frame(pointer);
      zwlr_virtual_pointer_v1_button(pointer, eventTime + 5, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      ok = false;
    }
    if (ok) zwlr_virtual_pointer_v1_frame(pointer);
    ok = ok && wl_display_roundtrip(display) >= 0;
    std::cout << (ok ? "ok" : "error") << std::endl;
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
