// One output of the compositor: where it lies on the desktop, in logical pixels, and its scale.
#pragma once

#include <wayland-client.h>

#include <QRect>
#include <cstdint>
#include <functional>

struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace vorl {

// Follows the output's announcements. Its place on the desktop comes from xdg-output where the
// compositor offers it (the logical position and size the compositor lays outputs out in), else
// from the output's own position and its current mode divided by its scale.
class WaylandOutput final {
 public:
  // changed runs after each complete update (the output's done).
  WaylandOutput(std::uint32_t name, wl_output* output, std::function<void()> changed);
  ~WaylandOutput();
  WaylandOutput(const WaylandOutput&) = delete;
  WaylandOutput& operator=(const WaylandOutput&) = delete;

  void useXdgOutput(zxdg_output_manager_v1* manager);

  std::uint32_t name() const { return name_; }
  wl_output* output() const { return output_; }
  // Empty until the compositor has described the output.
  QRect logicalRect() const;
  int scale() const { return scale_; }
  bool ready() const { return done_ && !logicalRect().isEmpty(); }

 private:
  static void geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t,
                       const char*, const char*, std::int32_t transform);
  static void mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height, std::int32_t);
  static void done(void* data, wl_output*);
  static void scale(void* data, wl_output*, std::int32_t factor);
  static void xdgPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y);
  static void xdgSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height);
  static void xdgDone(void* data, zxdg_output_v1*);

  std::uint32_t name_;
  wl_output* output_;
  zxdg_output_v1* xdgOutput_ = nullptr;
  std::function<void()> changed_;
  QPoint position_;  // from the output's geometry
  QSize mode_;       // the current mode, in the output's own pixels
  bool sideways_ = false;
  int scale_ = 1;
  QRect xdgRect_;  // from xdg-output, once told
  bool done_ = false;
};

}  // namespace vorl
