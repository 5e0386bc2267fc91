/*
 * Drawing goes into picture_, ordinary memory the compositor never reads, and show copies it into
 * a shared buffer that is attached and committed. Without a key the buffer comes from a reused
 * pool; with one it is stored in kept_, where showKept can attach it again with no copy. After
 * showKept, picture_ lags behind the screen until picture() brings it up to date, so call
 * picture() before drawing and show.
 */
#include "qt/wayland/display_subsurface.h"

#include <cstring>

#include "qt/wayland/wayland_connection.h"

namespace vorl {

DisplaySubsurface::DisplaySubsurface(const WaylandConnection& connection, QSize devicePixels, int scale)
    : connection_(connection),
      surface_(wl_compositor_create_surface(connection.globals().compositor)),
      scale_(scale),
      picture_(devicePixels, QImage::Format_RGB32) {
  picture_.fill(Qt::black);
  wl_surface_set_buffer_scale(surface_, scale_);
  // The region is in logical pixels: 400 x 300 device pixels at scale 2 give 200 x 150.
  markOpaque(connection_, surface_, devicePixels / scale_);
  show({}, std::nullopt);
}

DisplaySubsurface::~DisplaySubsurface() {
  if (subsurface_) wl_subsurface_destroy(subsurface_);
  wl_surface_destroy(surface_);
}

void DisplaySubsurface::setParent(wl_surface* parent) {
  // A surface may have one wl_subsurface at a time, so the old one goes before the next is
  // requested.
  if (subsurface_) wl_subsurface_destroy(subsurface_);
  subsurface_ = nullptr;
  if (!parent) return;
  subsurface_ = wl_subcompositor_get_subsurface(connection_.globals().subcompositor, surface_, parent);
  // Its pictures show when they are committed, not at the parent's next commit; only its place
  // waits for the parent.
  wl_subsurface_set_desync(subsurface_);
  // A new subsurface starts at 0,0; this also applies a moveTo made while there was no parent.
  wl_subsurface_set_position(subsurface_, position_.x(), position_.y());
}

void DisplaySubsurface::moveTo(QPoint logical) {
  if (logical == position_) return;
  position_ = logical;
  if (subsurface_) wl_subsurface_set_position(subsurface_, position_.x(), position_.y());
}

bool DisplaySubsurface::showKept(int key) {
  const auto kept = kept_.find(key);
  if (kept == kept_.end()) return false;
  kept->second->attachTo(surface_);
  wl_surface_damage_buffer(surface_, 0, 0, picture_.width(), picture_.height());
  wl_surface_commit(surface_);
  shownKey_ = key;
  return true;
}

QImage& DisplaySubsurface::picture() {
  if (shownKey_) {
    // The kept picture is drawn on from here; the kept one itself stays as it was.
    const QImage& kept = kept_.at(*shownKey_)->image();
    std::memcpy(picture_.bits(), kept.constBits(), static_cast<std::size_t>(picture_.sizeInBytes()));
    shownKey_.reset();
  }
  return picture_;
}

void DisplaySubsurface::show(QRect changed, std::optional<int> key) {
  ShmBuffer* target = nullptr;
  if (key) {
    auto buffer = ShmBuffer::create(connection_.globals().shm, picture_.size());
    target = buffer.get();
    if (target) kept_[*key] = std::move(buffer);
  } else {
    target = freeBuffer();
  }
  if (!target) return;
  // The whole picture is copied even for a small change, because a reused buffer may hold an older
  // one.
  std::memcpy(target->image().bits(), picture_.constBits(), static_cast<std::size_t>(picture_.sizeInBytes()));
  target->attachTo(surface_);
  const QRect damage = changed.isEmpty() ? picture_.rect() : changed;
  wl_surface_damage_buffer(surface_, damage.x(), damage.y(), damage.width(), damage.height());
  wl_surface_commit(surface_);
}

// Grows the pool when the compositor still holds each buffer in it; null when no memory can be
// had.
ShmBuffer* DisplaySubsurface::freeBuffer() {
  for (const auto& b : buffers_)
    if (!b->busy()) return b.get();
  auto buffer = ShmBuffer::create(connection_.globals().shm, picture_.size());
  if (!buffer) return nullptr;
  buffers_.push_back(std::move(buffer));
  return buffers_.back().get();
}

}  // namespace vorl
