// The floor anchor: the cheapest way X11 can show a moving picture of the analog clock's size.
// A 174 x 165 child window with a background pixel sits in a full-screen black top-level window
// and moves by one pixel every 10 ms with XMoveWindow; the X server repaints the uncovered and
// the newly covered area from the two windows' backgrounds, so this process draws nothing itself.
//
// Usage: xlib_mover [seconds]   (runs until killed, or for the given time)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kWidth = 174;
constexpr int kHeight = 165;
constexpr long kIntervalNs = 10'000'000;  // 100 moves a second

struct Mover {
  int x = 0, y = 0;
  int dx = 1, dy = 1;
};

// Kept out of line so that a uprobe on it counts the moves, exactly as one on the program's
// motion tick counts its ticks.
__attribute__((noinline)) void MoverTick(Mover& m, int maxX, int maxY) {
  if (m.x + m.dx < 0 || m.x + m.dx > maxX) m.dx = -m.dx;
  if (m.y + m.dy < 0 || m.y + m.dy > maxY) m.dy = -m.dy;
  m.x += m.dx;
  m.y += m.dy;
  __asm__ volatile("" ::: "memory");
}

void AddNs(timespec& t, long ns) {
  t.tv_nsec += ns;
  while (t.tv_nsec >= 1'000'000'000) {
    t.tv_nsec -= 1'000'000'000;
    ++t.tv_sec;
  }
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 0;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "xlib_mover: cannot open display\n");
    return 1;
  }
  int screen = DefaultScreen(dpy);
  Window root = RootWindow(dpy, screen);
  int sw = DisplayWidth(dpy, screen), sh = DisplayHeight(dpy, screen);

  XSetWindowAttributes top{};
  top.background_pixel = BlackPixel(dpy, screen);
  top.override_redirect = True;  // borderless and unmanaged, like a saver window
  Window topWin = XCreateWindow(dpy, root, 0, 0, sw, sh, 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWBackPixel | CWOverrideRedirect, &top);

  XColor colour{};
  Colormap cmap = DefaultColormap(dpy, screen);
  colour.red = 0x2000;
  colour.green = 0xa000;
  colour.blue = 0xe000;
  colour.flags = DoRed | DoGreen | DoBlue;
  XAllocColor(dpy, cmap, &colour);
  XSetWindowAttributes child{};
  child.background_pixel = colour.pixel;
  Window childWin = XCreateWindow(dpy, topWin, 0, 0, kWidth, kHeight, 0, CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixel, &child);
  XMapWindow(dpy, childWin);
  XMapRaised(dpy, topWin);
  XFlush(dpy);

  Mover m;
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  timespec end = next;
  AddNs(end, static_cast<long>(seconds * 1e9));
  for (;;) {
    AddNs(next, kIntervalNs);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
    }
    MoverTick(m, sw - kWidth, sh - kHeight);
    XMoveWindow(dpy, childWin, m.x, m.y);
    XFlush(dpy);
    // Nothing is selected, but errors or other traffic must not pile up in the queue.
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
    }
    if (seconds > 0 && (next.tv_sec > end.tv_sec || (next.tv_sec == end.tv_sec && next.tv_nsec >= end.tv_nsec))) break;
  }
  XCloseDisplay(dpy);
  return 0;
}
