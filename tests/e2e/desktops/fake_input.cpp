// A test helper that is a pointer and a keyboard to kwin, driven from standard input.
//
// A virtual kwin has no input devices; this helper adds them through kwin's fake-input protocol
// (offered to every client when kwin's permission checks are off) and holds them while it runs.
// It reads commands, one a line, and answers "ok" once the compositor has them (or "error"):
//   to X Y      puts the pointer at X, Y of the desktop
//   by DX DY    moves it by DX, DY
//   click       presses and releases the left button
//   key CODE    presses and releases the key with that evdev code
// It prints "ready" once the devices exist and ends at the end of its input.
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "fake-input-client-protocol.h"

namespace {

constexpr std::uint32_t kAbsoluteSince = 3;  // pointer_motion_absolute
constexpr std::uint32_t kKeysSince = 4;      // keyboard_key
constexpr std::uint32_t kPressed = 1;
constexpr std::uint32_t kReleased = 0;

org_kde_kwin_fake_input* fakeInput = nullptr;

void Global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kKeysSince)
    fakeInput = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeysSince));
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemove};

bool run(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  int a = 0, b = 0;
  words >> command >> a >> b;
  if (command == "to") {
    org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_int(a), wl_fixed_from_int(b));
  } else if (command == "by") {
    org_kde_kwin_fake_input_pointer_motion(fakeInput, wl_fixed_from_int(a), wl_fixed_from_int(b));
  } else if (command == "click") {
    org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT, kPressed);
    org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT, kReleased);
  } else if (command == "key" && a > 0) {
    org_kde_kwin_fake_input_keyboard_key(fakeInput, static_cast<std::uint32_t>(a), kPressed);
    org_kde_kwin_fake_input_keyboard_key(fakeInput, static_cast<std::uint32_t>(a), kReleased);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main() {
  static_assert(kAbsoluteSince <= kKeysSince);
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return 1;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (!fakeInput) {
    std::fputs("vorl_fake_input: the compositor offers no fake input of version 4\n", stderr);
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fakeInput, "vorl tests", "drives the desktop in end-to-end tests");
  if (wl_display_roundtrip(display) < 0) return 1;
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    const bool ok = run(line) && wl_display_roundtrip(display) >= 0;
    std::cout << (ok ? "ok" : "error") << std::endl;
  }
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
