// A test helper standing in for a screen-saver daemon's window: a mapped top-level window of a
// given size whose id it prints in decimal; the window lives until the helper's input ends.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const auto width = static_cast<uint16_t>(std::atoi(argv[1]));
  const auto height = static_cast<uint16_t>(std::atoi(argv[2]));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  // Grey, so that a screenshot tells whether the program painted the window black.
  const uint32_t values[] = {0x808080, 1};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(c, window);
  // A round trip, so that the window exists before its id is printed.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::cout << window << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  xcb_disconnect(c);
  return 0;
}
