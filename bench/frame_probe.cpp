// Waits for the first drawn frame: captures the whole root window over and over (with MIT-SHM
// when the server has it, else XGetImage) until some pixel is not black, then prints the wall
// clock time of that capture's end as microseconds since the epoch.
//
// Usage: frame_probe TIMEOUT_SECONDS
//        frame_probe --clocks   prints CLOCK_REALTIME and CLOCK_MONOTONIC now, in microseconds
// Prints "ready" once connected and holding a black screen, then "<usec> <captures> <period_us>"
// on success, or "none" after the timeout (exit status 1).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <ctime>

namespace {

std::int64_t NowUs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return std::int64_t(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

bool AnyLit(const XImage* img) {
  const unsigned long mask = img->red_mask | img->green_mask | img->blue_mask;
  if (img->bits_per_pixel == 32 && mask == 0xffffff) {
    for (int y = 0; y < img->height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(img->data + std::size_t(y) * img->bytes_per_line);
      std::uint32_t acc = 0;
      for (int x = 0; x < img->width; ++x) acc |= row[x];
      if (acc & 0xffffff) return true;
    }
    return false;
  }
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x)
      if (XGetPixel(const_cast<XImage*>(img), x, y) & mask) return true;
  return false;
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

  auto capture = [&]() -> XImage* {
    if (useShm) {
      XShmGetImage(dpy, root, img, 0, 0, AllPlanes);
      return img;
    }
    if (img) XDestroyImage(img);
    img = XGetImage(dpy, root, 0, 0, w, h, AllPlanes, ZPixmap);
    return img;
  };

  if (AnyLit(capture())) {
    std::fprintf(stderr, "frame_probe: the screen is not black to begin with\n");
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
  for (;;) {
    XImage* shot = capture();
    ++captures;
    if (shot && AnyLit(shot)) {
      std::int64_t at = NowUs(CLOCK_REALTIME);
      std::int64_t spent = NowUs(CLOCK_MONOTONIC) - start;
      std::printf("%lld %ld %lld\n", static_cast<long long>(at), captures,
                  static_cast<long long>(spent / captures));
      return 0;
    }
    if (NowUs(CLOCK_MONOTONIC) > deadline) break;
    usleep(kPauseUs);
  }
  std::printf("none\n");
  return 1;
}
