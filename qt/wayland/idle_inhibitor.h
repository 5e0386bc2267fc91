// Holding off the desktop's idle lock and blanking while a surface of the saver's is shown.
#pragma once

#include <wayland-client.h>

struct zwp_idle_inhibit_manager_v1;
struct zwp_idle_inhibitor_v1;

namespace vorl {

// A desktop that locks or blanks the screen after some idle time would otherwise take the screen
// from under the saver, which runs precisely while nobody touches anything (on X11 the saver
// holds off the server's screen saver for the same reason). The compositor honours the
// inhibitor while the surface is visible; it lasts as long as this object.
class IdleInhibitor final {
 public:
  IdleInhibitor(zwp_idle_inhibit_manager_v1* manager, wl_surface* surface);
  ~IdleInhibitor();
  IdleInhibitor(const IdleInhibitor&) = delete;
  IdleInhibitor& operator=(const IdleInhibitor&) = delete;

 private:
  zwp_idle_inhibitor_v1* inhibitor_;
};

}  // namespace vorl
