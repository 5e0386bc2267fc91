// One display of the saver as a subsurface of the primary output's black surface.
#pragma once

#include <wayland-client.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "qt/wayland/shm_buffer.h"

namespace vorl {

class WaylandConnection;

// A surface of its own: the compositor moves it with a new position and repaints nothing else,
// and it is redrawn only when its picture changes. It holds its picture in device pixels, shown
// at the buffer scale, so that it shows at its logical size. Pictures that come back again and
// again (a repeat key) keep a buffer each and are shown again without drawing or copying.
class DisplaySubsurface final {
 public:
  // Black until drawn on; shown once it has a parent.
  DisplaySubsurface(const WaylandConnection& connection, QSize devicePixels, int scale);
  ~DisplaySubsurface();
  DisplaySubsurface(const DisplaySubsurface&) = delete;
  DisplaySubsurface& operator=(const DisplaySubsurface&) = delete;

  wl_surface* surface() const { return surface_; }
  // Makes it a subsurface of the parent, in front of it, at the same place (the primary output
  // changed); none unmaps it.
  void setParent(wl_surface* parent);
  // The place in the parent's logical pixels; it takes effect with the parent's next commit.
  void moveTo(QPoint logical);
  QPoint position() const { return position_; }

  // Shows the picture kept for the key, if there is one.
  bool showKept(int key);
  // The picture as last shown, to be drawn on; then show(changed, key) shows it.
  QImage& picture();
  void show(QRect changed, std::optional<int> key);

 private:
  ShmBuffer* freeBuffer();

  const WaylandConnection& connection_;
  wl_surface* surface_;
  wl_subsurface* subsurface_ = nullptr;
  int scale_;
  QPoint position_;
  QImage picture_;
  std::optional<int> shownKey_;                      // picture_ is out of date while a kept picture is shown
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;  // for pictures that do not come back
  std::map<int, std::unique_ptr<ShmBuffer>> kept_;
};

}  // namespace vorl
