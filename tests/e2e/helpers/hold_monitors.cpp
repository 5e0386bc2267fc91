// A test helper that defines RandR monitors on the X server and holds them while it runs.
//
// The X server forgets the monitors a client defines once that client disconnects, so the
// helper keeps its connection open and reads commands from standard input, one a line:
//   set NAME WxH+X+Y [primary]   defines or redefines a monitor (the first name takes the output)
//   del NAME                      deletes it
// It answers "ok" or "error" on standard output once the server has the change, and ends at
// the end of its input.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

// The first output of the screen: a monitor holding it replaces the server's automatic one.
RROutput FirstOutput(Display* display, Window root) {
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  RROutput output = 0;
  if (resources && resources->noutput > 0) output = resources->outputs[0];
  if (resources) XRRFreeScreenResources(resources);
  return output;
}

// Errors are caught rather than ending the helper, and reported as "error".
bool failed = false;
int NoteError(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

bool SetMonitor(Display* display, Window root, const std::string& name, const std::string& geometry, bool primary,
                RROutput output) {
  unsigned w = 0, h = 0;
  int x = 0, y = 0;
  if (std::sscanf(geometry.c_str(), "%ux%u+%d+%d", &w, &h, &x, &y) != 4) return false;
  XRRMonitorInfo* monitor = XRRAllocateMonitor(display, output ? 1 : 0);
  monitor->name = XInternAtom(display, name.c_str(), False);
  monitor->primary = primary;
  monitor->x = x;
  monitor->y = y;
  monitor->width = static_cast<int>(w);
  monitor->height = static_cast<int>(h);
  monitor->mwidth = static_cast<int>(w * 254 / 960);
  monitor->mheight = static_cast<int>(h * 254 / 960);
  if (output) monitor->outputs[0] = output;
  failed = false;
  XRRSetMonitor(display, root, monitor);
  XSync(display, False);
  XRRFreeMonitors(monitor);
  return !failed;
}

bool DeleteMonitor(Display* display, Window root, const std::string& name) {
  failed = false;
  XRRDeleteMonitor(display, root, XInternAtom(display, name.c_str(), False));
  XSync(display, False);
  return !failed;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XSetErrorHandler(NoteError);
  const Window root = DefaultRootWindow(display);
  const RROutput output = FirstOutput(display, root);
  std::string outputOwner;  // the first monitor defined holds the output from then on
  std::set<std::string> defined;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command, name, geometry, flag;
    words >> command >> name >> geometry >> flag;
    bool ok = false;
    if (command == "set") {
      if (outputOwner.empty()) outputOwner = name;
      // The server refuses to redefine a monitor of this client in place: it goes, then comes back.
      if (defined.count(name)) DeleteMonitor(display, root, name);
      defined.insert(name);
      ok = SetMonitor(display, root, name, geometry, flag == "primary", name == outputOwner ? output : 0);
    } else if (command == "del") {
      ok = DeleteMonitor(display, root, name);
      defined.erase(name);
    }
    std::cout << (ok ? "ok" : "error") << std::endl;
  }
  XCloseDisplay(display);
  return 0;
}
