// One display of the saver as a subsurface of the primary output's black surface.
#pragma once

#include <wayland-client.h>

#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

#include "core/pixels.h"
#include "core/twips.h"
#include "qt/wayland/shm_buffer.h"

namespace vorl {

class WaylandConnection;

// A surface of its own: the compositor moves it with a new position and repaints nothing else,
// and it is redrawn only when its picture changes. Its pictures are in device pixels, shown at
// the buffer scale, so that it shows at its logical size.
class WaylandDisplaySurface final {
 public:
  // Black until drawn on; shown once it has a parent.
  WaylandDisplaySurface(const WaylandConnection& connection, QSize devicePixels, int scale);
  ~WaylandDisplaySurface();
  WaylandDisplaySurface(const WaylandDisplaySurface&) = delete;
  WaylandDisplaySurface& operator=(const WaylandDisplaySurface&) = delete;

  wl_surface* surface() const { return surface_; }
  // Makes it a subsurface of the parent, in front of it, at the same place (the primary output
  // changed); none unmaps it.
  void setParent(wl_surface* parent);
  // The place in the parent's logical pixels; it takes effect with the parent's next commit.
  void moveTo(QPoint logical);
  QPoint position() const { return position_; }

  // Shows the picture (of the surface's size); only the changed part differs from the last.
  void showPicture(const PixelImage& picture, const PixelRect& changed);

 private:
  ShmBuffer* freeBuffer();

  const WaylandConnection& connection_;
  wl_surface* surface_;
  wl_subsurface* subsurface_ = nullptr;
  int scale_;
  QSize size_;
  QPoint position_;
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;  // one the compositor still reads, one to fill
};

}  // namespace vorl
