#include "qt/wayland/cover_surface.h"

#include "qt/wayland/keyboard_hold.h"
#include "qt/wayland/shm_buffer.h"
#include "qt/wayland/wayland_connection.h"
#include "qt/wayland/wayland_output.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace vorl {
namespace {

constexpr const char* kLayerNamespace = "vorl";
constexpr const char* kAppId = "vorl";
constexpr std::uint32_t kEveryEdge = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;
// An exclusive zone of -1: the surface reaches every edge whatever panels reserve.
constexpr std::int32_t kIgnorePanels = -1;
// The black buffer where the compositor scales it (see paintBlack).
constexpr QSize kBlackSample{3, 3};

}  // namespace

CoverSurface::CoverSurface(const WaylandConnection& connection, const WaylandOutput& output,
                           std::function<void()> closed)
    : connection_(connection),
      output_(output),
      closed_(std::move(closed)),
      surface_(wl_compositor_create_surface(connection.globals().compositor)) {
  const WaylandGlobals& g = connection_.globals();
  if (g.viewporter) viewport_ = wp_viewporter_get_viewport(g.viewporter, surface_);
  if (g.layerShell) {
    static const zwlr_layer_surface_v1_listener listener{&CoverSurface::layerConfigure, &CoverSurface::layerClosed};
    layer_ = zwlr_layer_shell_v1_get_layer_surface(g.layerShell, surface_, output_.output(),
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kLayerNamespace);
    zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
    zwlr_layer_surface_v1_set_anchor(layer_, kEveryEdge);
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, kIgnorePanels);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, kExclusiveKeyboard);
  } else {
    static const xdg_surface_listener surfaceListener{&CoverSurface::xdgSurfaceConfigure};
    // Bound at version 1: the events of later versions (bounds, capabilities) never come.
    static const xdg_toplevel_listener toplevelListener{&CoverSurface::toplevelConfigure, &CoverSurface::toplevelClose,
                                                        nullptr, nullptr};
    xdgSurface_ = xdg_wm_base_get_xdg_surface(g.wmBase, surface_);
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_app_id(toplevel_, kAppId);
    xdg_toplevel_set_fullscreen(toplevel_, output_.output());
  }
  // The first commit, with no picture, asks the compositor for the surface's size.
  wl_surface_commit(surface_);
}

CoverSurface::~CoverSurface() {
  if (viewport_) wp_viewport_destroy(viewport_);
  if (layer_) zwlr_layer_surface_v1_destroy(layer_);
  if (toplevel_) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
  wl_surface_destroy(surface_);
}

void CoverSurface::commit() {
  if (configured_) wl_surface_commit(surface_);
}

void CoverSurface::configured(std::uint32_t serial, QSize size, bool layer) {
  if (layer)
    zwlr_layer_surface_v1_ack_configure(layer_, serial);
  else
    xdg_surface_ack_configure(xdgSurface_, serial);
  // A size left to the client is the output's.
  if (size.width() <= 0 || size.height() <= 0) size = output_.logicalRect().size();
  if (size.isEmpty()) return;
  // The window is the black surface alone: without a geometry of its own it would span its
  // subsurfaces too, and a display that passes the edge would make it larger than the output.
  if (!layer) xdg_surface_set_window_geometry(xdgSurface_, 0, 0, size.width(), size.height());
  paintBlack(size);
  configured_ = true;
  wl_surface_commit(surface_);
}

void CoverSurface::paintBlack(QSize size) {
  if (size == painted_ && black_) return;
  painted_ = size;
  const int scale = viewport_ ? 1 : output_.scale();
  black_ = ShmBuffer::create(connection_.globals().shm, viewport_ ? kBlackSample : size * scale);
  if (!black_) return;
  black_->image().fill(Qt::black);
  if (viewport_) {
    // The middle pixel of three by three is scaled: a compositor that filters the scaling
    // samples black around it, where around a lone pixel it would sample nothing and leave the
    // last row translucent (sway with its software renderer did).
    wp_viewport_set_source(viewport_, wl_fixed_from_int(1), wl_fixed_from_int(1), wl_fixed_from_int(1),
                           wl_fixed_from_int(1));
    wp_viewport_set_destination(viewport_, size.width(), size.height());
  }
  wl_surface_set_buffer_scale(surface_, scale);
  markOpaque(connection_, surface_, size);
  black_->attachTo(surface_);
  wl_surface_damage_buffer(surface_, 0, 0, black_->size().width(), black_->size().height());
}

void CoverSurface::layerConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                                  std::uint32_t height) {
  static_cast<CoverSurface*>(data)->configured(serial, QSize(static_cast<int>(width), static_cast<int>(height)), true);
}

void CoverSurface::layerClosed(void* data, zwlr_layer_surface_v1*) {
  auto* self = static_cast<CoverSurface*>(data);
  if (self->closed_) self->closed_();
}

void CoverSurface::xdgSurfaceConfigure(void* data, xdg_surface*, std::uint32_t serial) {
  auto* self = static_cast<CoverSurface*>(data);
  self->configured(serial, self->toplevelSize_, false);
}

void CoverSurface::toplevelConfigure(void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
  static_cast<CoverSurface*>(data)->toplevelSize_ = {width, height};
}

void CoverSurface::toplevelClose(void* data, xdg_toplevel*) {
  auto* self = static_cast<CoverSurface*>(data);
  if (self->closed_) self->closed_();
}

}  // namespace vorl
