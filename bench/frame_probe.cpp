// Waits for the first drawn frame. It gives the root window a background colour no subject uses,
// then captures the whole root window over and over (with MIT-SHM when the server has it, else
// XGetImage) and notes two moments, as wall-clock microseconds since the epoch at the end of the
// capture that first showed them:
//   shown: some pixel is no longer the root colour (a window is mapped, even a black one);
//   drawn: some pixel is neither the root colour nor black (the subject's picture is on screen).
//
// Usage: frame_probe TIMEOUT_SECONDS
//        frame_probe --clocks   prints CLOCK_REALTIME and CLOCK_MONOTONIC now, in microseconds
// Prints "ready" once connected and holding a screen of the root colour, then
// "<shown_us> <drawn_us> <captures> <period_us>" once drawn, or "none" after the timeout (exit
// status 1).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

std::int64_t NowUs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return std::int64_t(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

// A dark slate no subject draws, so that a black window shows against the root.
constexpr unsigned long kRootColour = 0x233a4f;

struct Seen {
  bool notRoot = false;  // some pixel differs from the root colour
  bool drawn = false;    // some pixel is neither the root colour nor black
};

Seen Scan(const XImage* img, unsigned long root) {
  const unsigned long mask = img->red_mask | img->green_mask | img->blue_mask;
  Seen seen;
  auto look = [&](unsigned long pixel) {
    pixel &= mask;
    if (pixel == root) return;
    seen.notRoot = true;
    if (pixel != 0) seen.drawn = true;
  };
  if (img->bits_per_pixel == 32 && mask == 0xffffff) {
    for (int y = 0; y < img->height && !seen.drawn; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(img->data + std::size_t(y) * img->bytes_per_line);
      for (int x = 0; x < img->width; ++x)
        if ((row[x] & 0xffffff) != root) look(row[x]);
    }
    return seen;
  }
  for (int y = 0; y < img->height && !seen.drawn; ++y)
    for (int x = 0; x < img->width; ++x) look(XGetPixel(const_cast<XImage*>(img), x, y));
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--clocks") == 0) {
    std::int64_t mono0 = NowUs(CLOCK_MONOTONIC), real = NowUs(CLOCK_REALTIME), mono1 = NowUs(CLOCK_MONOTONIC);
    std::printf("%lld %lld\n", static_cast<long long>(real), static_cast<long long>((mono0 + mono1) / 2));
    return 0;
  }
  double timeout = argc > 1 ? std::atof(argv[1]) : 10;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "frame_probe: cannot open display\n");
    return 2;
  }
  int screen = DefaultScreen(dpy);
  Window root = RootWindow(dpy, screen);
  int w = DisplayWidth(dpy, screen), h = DisplayHeight(dpy, screen);
  Visual* vis = DefaultVisual(dpy, screen);
  int depth = DefaultDepth(dpy, screen);

  XShmSegmentInfo shm{};
  XImage* img = nullptr;
  bool useShm = XShmQueryExtension(dpy);
  if (useShm) {
    img = XShmCreateImage(dpy, vis, depth, ZPixmap, nullptr, &shm, w, h);
    shm.shmid = shmget(IPC_PRIVATE, std::size_t(img->bytes_per_line) * img->height, IPC_CREAT | 0600);
    shm.shmaddr = img->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(dpy, &shm);
    XSync(dpy, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);  // freed once both sides detach
  }

  // The root colour as the screen's visual stores it.
  XColor slate{};
  slate.red = static_cast<unsigned short>(((kRootColour >> 16) & 0xff) * 257);
  slate.green = static_cast<unsigned short>(((kRootColour >> 8) & 0xff) * 257);
  slate.blue = static_cast<unsigned short>((kRootColour & 0xff) * 257);
  if (!XAllocColor(dpy, DefaultColormap(dpy, screen), &slate)) {
    std::fprintf(stderr, "frame_probe: cannot allocate the root colour\n");
    return 2;
  }
  const unsigned long rootPixel = slate.pixel & (vis->red_mask | vis->green_mask | vis->blue_mask);
  XSetWindowBackground(dpy, root, slate.pixel);
  XClearWindow(dpy, root);
  XSync(dpy, False);

  auto capture = [&]() -> XImage* {
    if (useShm) {
      XShmGetImage(dpy, root, img, 0, 0, AllPlanes);
      return img;
    }
    if (img) XDestroyImage(img);
    img = XGetImage(dpy, root, 0, 0, w, h, AllPlanes, ZPixmap);
    return img;
  };

  if (Scan(capture(), rootPixel).notRoot) {
    std::fprintf(stderr, "frame_probe: something covers the root window to begin with\n");
    return 3;
  }
  std::printf("ready\n");
  std::fflush(stdout);

  // The X server is single-threaded: capturing the whole screen back to back would keep it busy
  // and delay every request of the program being started, so the probe rests between captures.
  // The first frame is then seen at most one pause plus one capture late.
  constexpr useconds_t kPauseUs = 2000;
  const std::int64_t start = NowUs(CLOCK_MONOTONIC);
  const std::int64_t deadline = start + std::int64_t(timeout * 1e6);
  long captures = 0;
  std::int64_t shownAt = 0;
  for (;;) {
    XImage* shot = capture();
    ++captures;
    const Seen seen = shot ? Scan(shot, rootPixel) : Seen{};
    if (seen.notRoot && shownAt == 0) shownAt = NowUs(CLOCK_REALTIME);
    if (seen.drawn) {
      std::int64_t spent = NowUs(CLOCK_MONOTONIC) - start;
      std::printf("%lld %lld %ld %lld\n", static_cast<long long>(shownAt),
                  static_cast<long long>(NowUs(CLOCK_REALTIME)), captures, static_cast<long long>(spent / captures));
      return 0;
    }
    if (NowUs(CLOCK_MONOTONIC) > deadline) break;
    usleep(kPauseUs);
  }
  std::printf("none\n");
  return 1;
}
