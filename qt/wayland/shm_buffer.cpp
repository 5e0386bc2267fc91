/*
 * Allocates pixels in an anonymous memory file, maps them here and hands the descriptor to the
 * compositor, so both sides see the same memory. attachTo marks the buffer busy and the release
 * event clears the mark, which happens while the connection's events are dispatched.
 */
#include "qt/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include "qt/wayland/wayland_connection.h"

namespace vorl {

std::unique_ptr<ShmBuffer> ShmBuffer::create(wl_shm* shm, QSize size) {
  if (size.isEmpty()) return nullptr;
  // Four bytes a pixel, rows unpadded: 1920 x 1080 gives a stride of 7680 and 8294400 bytes.
  const int stride = size.width() * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height());
  const int fd = memfd_create("vorl-picture", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  void* memory = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
    memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
  wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory; neither the pool nor the descriptor is needed any more.
  wl_shm_pool_destroy(pool);
  close(fd);
  return std::unique_ptr<ShmBuffer>(new ShmBuffer(buffer, memory, bytes, size));
}

ShmBuffer::ShmBuffer(wl_buffer* buffer, void* memory, std::size_t bytes, QSize size)
    : buffer_(buffer),
      memory_(memory),
      bytes_(bytes),
      image_(static_cast<uchar*>(memory), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32) {
  static const wl_buffer_listener listener{&ShmBuffer::released};
  // The listener keeps this address, so the object must stay where it was allocated.
  wl_buffer_add_listener(buffer_, &listener, this);
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  // The image borrows the mapping, so it lets go before the memory is unmapped.
  image_ = QImage();
  munmap(memory_, bytes_);
}

void ShmBuffer::attachTo(wl_surface* surface) {
  wl_surface_attach(surface, buffer_, 0, 0);
  busy_ = true;
}

void ShmBuffer::released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }

void markOpaque(const WaylandConnection& connection, wl_surface* surface, QSize logical) {
  wl_region* region = wl_compositor_create_region(connection.globals().compositor);
  wl_region_add(region, 0, 0, logical.width(), logical.height());
  wl_surface_set_opaque_region(surface, region);
  // Setting the region copied it, so it can be destroyed at once.
  wl_region_destroy(region);
}

}  // namespace vorl
