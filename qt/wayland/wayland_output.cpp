/*
 * Gathers the events of one output into fields and derives a logical rectangle from them. The
 * listener functions for place, mode and scale merely store; the two done handlers run the changed
 * callback, which tells the owner to read again. logicalRect prefers what xdg-output told and
 * falls back to the output's own values, so useXdgOutput may come later or find no manager.
 */
#include "qt/wayland/wayland_output.h"

#include "xdg-output-unstable-v1-client-protocol.h"

namespace vorl {
namespace {

void ignoreText(void*, wl_output*, const char*) {}
void ignoreXdgText(void*, zxdg_output_v1*, const char*) {}

}  // namespace

WaylandOutput::WaylandOutput(std::uint32_t name, wl_output* output, std::function<void()> changed)
    : name_(name), output_(output), changed_(std::move(changed)) {
  // Static, because libwayland keeps the pointer to the listener and makes no copy.
  static const wl_output_listener listener{&WaylandOutput::geometry, &WaylandOutput::mode, &WaylandOutput::done,
                                           &WaylandOutput::scale,    &ignoreText,          &ignoreText};
  wl_output_add_listener(output_, &listener, this);
}

WaylandOutput::~WaylandOutput() {
  if (xdgOutput_) zxdg_output_v1_destroy(xdgOutput_);
  // Release, which tells the compositor, is a request of later versions of wl_output; an older one
  // just loses its proxy.
  if (wl_output_get_version(output_) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
    wl_output_release(output_);
  else
    wl_output_destroy(output_);
}

void WaylandOutput::useXdgOutput(zxdg_output_manager_v1* manager) {
  if (!manager || xdgOutput_) return;
  static const zxdg_output_v1_listener listener{&WaylandOutput::xdgPosition, &WaylandOutput::xdgSize,
                                                &WaylandOutput::xdgDone, &ignoreXdgText, &ignoreXdgText};
  xdgOutput_ = zxdg_output_manager_v1_get_xdg_output(manager, output_);
  zxdg_output_v1_add_listener(xdgOutput_, &listener, this);
}

QRect WaylandOutput::logicalRect() const {
  if (!xdgRect_.isEmpty()) return xdgRect_;
  if (mode_.isEmpty()) return {};
  // A 3840x2160 mode turned by 90 degrees at scale 2 becomes 2160x3840 and then 1080x1920.
  const QSize size = sideways_ ? mode_.transposed() : mode_;
  return {position_, size / scale_};
}

void WaylandOutput::geometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                             std::int32_t, const char*, const char*, std::int32_t transform) {
  auto* self = static_cast<WaylandOutput*>(data);
  self->position_ = {x, y};
  // Only quarter turns swap width and height; a half turn or a plain flip keeps them.
  self->sideways_ = transform == WL_OUTPUT_TRANSFORM_90 || transform == WL_OUTPUT_TRANSFORM_270 ||
                    transform == WL_OUTPUT_TRANSFORM_FLIPPED_90 || transform == WL_OUTPUT_TRANSFORM_FLIPPED_270;
}

void WaylandOutput::mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                         std::int32_t) {
  if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<WaylandOutput*>(data)->mode_ = {width, height};
}

void WaylandOutput::done(void* data, wl_output*) {
  auto* self = static_cast<WaylandOutput*>(data);
  self->done_ = true;
  if (self->changed_) self->changed_();
}

void WaylandOutput::scale(void* data, wl_output*, std::int32_t factor) {
  // Keeps the divisor in logicalRect above zero.
  static_cast<WaylandOutput*>(data)->scale_ = factor > 0 ? factor : 1;
}

void WaylandOutput::xdgPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
  static_cast<WaylandOutput*>(data)->xdgRect_.moveTopLeft({x, y});
}

void WaylandOutput::xdgSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
  static_cast<WaylandOutput*>(data)->xdgRect_.setSize({width, height});
}

// Before version 3 of xdg-output its own done ends an update; from version 3 the output's does.
void WaylandOutput::xdgDone(void* data, zxdg_output_v1*) {
  auto* self = static_cast<WaylandOutput*>(data);
  // Until the output's first done its mode and scale may be missing, so this one stays silent.
  if (self->done_ && self->changed_) self->changed_();
}

}  // namespace vorl
