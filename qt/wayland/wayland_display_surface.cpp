/*
 * Keeps one display's surface, its place under a parent and the shared-memory buffers its pictures
 * are copied into. Position and picture travel separately: a picture is committed here at once,
 * while a new position waits for the owner to commit the parent. The position is remembered
 * without a parent too, so setParent() and moveTo() may come in either order.
 */
#include "qt/wayland/wayland_display_surface.h"

#include <cstring>

#include "qt/wayland/wayland_connection.h"

namespace vorl {

WaylandDisplaySurface::WaylandDisplaySurface(const WaylandConnection& connection, QSize devicePixels, int scale)
    : connection_(connection),
      surface_(wl_compositor_create_surface(connection.globals().compositor)),
      scale_(scale),
      size_(devicePixels) {
  wl_surface_set_buffer_scale(surface_, scale_);
  // The opaque area is in logical pixels: 640x480 device pixels at scale 2 give 320x240.
  markOpaque(connection_, surface_, devicePixels / scale_);
  showPicture(PixelImage::black(size_.width(), size_.height()), {0, 0, size_.width(), size_.height()});
}

WaylandDisplaySurface::~WaylandDisplaySurface() {
  // The subsurface role goes before the surface it belongs to.
  if (subsurface_) wl_subsurface_destroy(subsurface_);
  wl_surface_destroy(surface_);
}

void WaylandDisplaySurface::setParent(wl_surface* parent) {
  if (subsurface_) wl_subsurface_destroy(subsurface_);
  subsurface_ = nullptr;
  if (!parent) return;
  subsurface_ = wl_subcompositor_get_subsurface(connection_.globals().subcompositor, surface_, parent);
  // Its pictures show when they are committed, not at the parent's next commit; only its place
  // waits for the parent.
  wl_subsurface_set_desync(subsurface_);
  // A new subsurface starts at 0,0, so the remembered place has to be sent again.
  wl_subsurface_set_position(subsurface_, position_.x(), position_.y());
}

void WaylandDisplaySurface::moveTo(QPoint logical) {
  if (logical == position_) return;
  position_ = logical;
  if (subsurface_) wl_subsurface_set_position(subsurface_, position_.x(), position_.y());
}

void WaylandDisplaySurface::showPicture(const PixelImage& picture, const PixelRect& changed) {
  ShmBuffer* target = freeBuffer();
  if (!target || picture.width != size_.width() || picture.height != size_.height()) return;
  QImage& into = target->image();
  // The whole picture is copied, not just the changed part, because the free buffer may hold an
  // older picture. Rows go one by one since the image's stride is its own; a row of 640 pixels is
  // 2560 bytes.
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(into.scanLine(y), &picture.pixels[index(0, y, picture.width)], static_cast<std::size_t>(picture.width) * 4);
  target->attachTo(surface_);
  wl_surface_damage_buffer(surface_, changed.left, changed.top, changed.width, changed.height);
  wl_surface_commit(surface_);
}

// Adds a buffer only when all existing ones are busy, and keeps it until the surface goes. The
// returned pointer survives growth of the vector, which holds owning pointers. Null means that no
// buffer could be made.
ShmBuffer* WaylandDisplaySurface::freeBuffer() {
  for (const auto& b : buffers_)
    if (!b->busy()) return b.get();
  auto buffer = ShmBuffer::create(connection_.globals().shm, size_);
  if (!buffer) return nullptr;
  buffers_.push_back(std::move(buffer));
  return buffers_.back().get();
}

}  // namespace vorl
