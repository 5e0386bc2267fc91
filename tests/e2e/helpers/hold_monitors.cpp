// A test helper that defines RandR monitors on the X server and holds them while it runs.
//
// The X server forgets the monitors a client defines once that client disconnects, so the
// helper keeps its connection open and reads commands from standard input, one a line:
//   set NAME WxH+X+Y [primary]   defines or redefines a monitor (the first one takes the output)
//   del NAME                      deletes it
// It answers "ok" or "error" on standard output once the server has the change, and ends at
// the end of its input.
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
  auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.c_str()), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The first output of the screen: a monitor holding it replaces the server's automatic one.
xcb_randr_output_t FirstOutput(xcb_connection_t* c, xcb_window_t root) {
  auto* reply = xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr);
  xcb_randr_output_t output = 0;
  if (reply && xcb_randr_get_screen_resources_current_outputs_length(reply) > 0)
    output = xcb_randr_get_screen_resources_current_outputs(reply)[0];
  std::free(reply);
  return output;
}

bool SetMonitor(xcb_connection_t* c, xcb_window_t root, const std::string& name, const std::string& geometry,
                bool primary, xcb_randr_output_t output) {
  unsigned w = 0, h = 0;
  int x = 0, y = 0;
  if (std::sscanf(geometry.c_str(), "%ux%u+%d+%d", &w, &h, &x, &y) != 4) return false;
  // The request carries the monitor's outputs right after its fixed part.
  struct {
    xcb_randr_monitor_info_t info;
    xcb_randr_output_t outputs[1];
  } monitor{};
  monitor.info.name = Atom(c, name);
  monitor.info.primary = primary;
  monitor.info.nOutput = output ? 1 : 0;
  monitor.info.x = static_cast<int16_t>(x);
  monitor.info.y = static_cast<int16_t>(y);
  monitor.info.width = static_cast<uint16_t>(w);
  monitor.info.height = static_cast<uint16_t>(h);
  monitor.info.width_in_millimeters = static_cast<uint32_t>(w * 254 / 960);
  monitor.info.height_in_millimeters = static_cast<uint32_t>(h * 254 / 960);
  monitor.outputs[0] = output;
  return !xcb_request_check(c, xcb_randr_set_monitor_checked(c, root, &monitor.info));
}

}  // namespace

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_randr_output_t output = FirstOutput(c, root);
  bool outputGiven = false;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command, name, geometry, flag;
    words >> command >> name >> geometry >> flag;
    bool ok = false;
    if (command == "set") {
      ok = SetMonitor(c, root, name, geometry, flag == "primary", outputGiven ? 0 : output);
      outputGiven = outputGiven || ok;
    } else if (command == "del") {
      ok = !xcb_request_check(c, xcb_randr_delete_monitor_checked(c, root, Atom(c, name)));
    }
    std::cout << (ok ? "ok" : "error") << std::endl;
  }
  xcb_disconnect(c);
  return 0;
}
