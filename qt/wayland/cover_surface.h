// The black surface that covers one output for the whole run.
#pragma once

#include <wayland-client.h>

#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

#include "qt/wayland/shm_buffer.h"

struct zwlr_layer_surface_v1;
struct xdg_surface;
struct xdg_toplevel;
struct wp_viewport;

namespace vorl {

class WaylandConnection;
class WaylandOutput;

// Where the compositor offers the layer shell, an overlay-layer surface anchored to every edge of
// the output: above panels and bars and every window, not moved aside for anyone's exclusive
// zone, and holding the keyboard for itself. Elsewhere a toplevel made full screen on the output.
// Its picture is one black buffer pixel scaled to the surface where the compositor can scale
// (wp_viewporter), else a black buffer of the output's size in device pixels: 36 bytes against
// 8 MB for an output of 1920 x 1080. It holds nothing off: the desktop's idle lock, blank and
// power-off come at their own time over it.
class CoverSurface final {
 public:
  // closed runs when the compositor takes the surface away (its output went, or it was asked to
  // close); the surface shows nothing after that.
  CoverSurface(const WaylandConnection& connection, const WaylandOutput& output, std::function<void()> closed);
  ~CoverSurface();
  CoverSurface(const CoverSurface&) = delete;
  CoverSurface& operator=(const CoverSurface&) = delete;

  wl_surface* surface() const { return surface_; }
  const WaylandOutput& output() const { return output_; }
  // The layer surface where the compositor offers the layer shell, else null.
  zwlr_layer_surface_v1* layerSurface() const { return layer_; }
  // Applies what is pending on the surface and its subsurfaces (their new places) without a new
  // picture. Nothing before the compositor has configured the surface.
  void commit();

 private:
  void configured(std::uint32_t serial, QSize size, bool layer);
  void paintBlack(QSize size);
  static void layerConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                             std::uint32_t height);
  static void layerClosed(void* data, zwlr_layer_surface_v1*);
  static void xdgSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial);
  static void toplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*);
  static void toplevelClose(void* data, xdg_toplevel*);

  const WaylandConnection& connection_;
  const WaylandOutput& output_;
  std::function<void()> closed_;
  wl_surface* surface_;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  wp_viewport* viewport_ = nullptr;
  std::unique_ptr<ShmBuffer> black_;
  QSize painted_;       // the size in logical pixels the black was made for
  QSize toplevelSize_;  // told by the toplevel's configure, applied at the surface's
  bool configured_ = false;
};

}  // namespace vorl
