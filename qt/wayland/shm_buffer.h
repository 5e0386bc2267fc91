// A picture in memory shared with the compositor: one wl_buffer and the QImage over its pixels.
#pragma once

#include <wayland-client.h>

#include <QImage>
#include <QSize>
#include <memory>

namespace vorl {

class WaylandConnection;

// Opaque 32-bit pixels (XRGB8888, which is QImage::Format_RGB32 on a little-endian machine).
// The compositor reads the pixels from the time the buffer is attached and committed until it
// releases it; until then they must not change.
class ShmBuffer final {
 public:
  // Nothing when the memory cannot be had.
  static std::unique_ptr<ShmBuffer> create(wl_shm* shm, QSize size);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  QImage& image() { return image_; }
  QSize size() const { return image_.size(); }
  wl_buffer* buffer() const { return buffer_; }
  // Attaches the buffer to the surface; it is busy until the compositor releases it.
  void attachTo(wl_surface* surface);
  bool busy() const { return busy_; }

 private:
  ShmBuffer(wl_buffer* buffer, void* memory, std::size_t bytes, QSize size);
  static void released(void* data, wl_buffer* buffer);

  wl_buffer* buffer_;
  void* memory_;
  std::size_t bytes_;
  QImage image_;
  bool busy_ = false;
};

// Tells the compositor that the surface, of the logical size, hides whatever lies behind it, so
// that it never draws what lies there (weston otherwise paints the desktop and its panel under
// the black wherever a display moves).
void markOpaque(const WaylandConnection& connection, wl_surface* surface, QSize logical);

}  // namespace vorl
