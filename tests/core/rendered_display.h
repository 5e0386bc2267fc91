// A display's drawing rendered by the core's renderer, as the session renders it, for the rendering tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/display.h"
#include "core/display_table.h"
#include "core/displays/analog_clock.h"
#include "core/displays/custom_picture.h"
#include "core/displays/lips_clock.h"
#include "core/displays/logo.h"
#include "core/draw_list_renderer.h"
#include "core/picture_store.h"
#include "core/setup_layout.h"
#include "tests/support/bmp_reader.h"

namespace vorl::testing {

// The displays the rendering tests draw, and how they make one and find its sizes: the one place
// here that knows how the table of displays is reached.
inline constexpr DisplayKind kFace = &kAnalogClockRow;
inline constexpr DisplayKind kLips = &kLipsClockRow;
inline constexpr DisplayKind kLogo = &kLogoRow;
inline constexpr DisplayKind kCustomPicture = &kCustomPictureRow;

inline std::unique_ptr<Display> MakeDisplay(DisplayKind kind) { return kind->make(); }

// The display's setup preview, as the setup dialog draws it, in device pixels at the ratio.
inline DrawList PreviewDrawing(DisplayKind kind, double ratio = 1) {
  DrawList list;
  drawSetupPreview(list, setupControl(SetupControlKind::Preview, kind), ratio);
  return list;
}

// What a drawing leaves out shows in this colour.
inline const std::uint32_t kMagenta = pixelOf({255, 0, 255});

// The program's pictures read straight from their files in assets/, as neither front end's
// resources are at hand here.
inline PixelImage ReadAssetPicture(const PictureAsset& asset) {
  return readBmpFile(std::string(VORL_ASSETS_DIR) + "/" + asset.file);
}

inline const PictureStore& ProgramPictures() {
  static const PictureStore store{ReadAssetPicture};
  return store;
}

inline PixelImage Magenta(int width, int height) {
  PixelImage image = PixelImage::black(width, height);
  std::fill(image.pixels.begin(), image.pixels.end(), kMagenta);
  return image;
}

// The list rendered whole onto magenta of the size.
inline PixelImage RenderedList(const DrawList& list, PixelSize size, const PictureStore& pictures = ProgramPictures()) {
  PixelImage image = Magenta(size.width, size.height);
  renderDrawList(image.view(), list, {0, 0, size.width, size.height}, pictures);
  return image;
}

// The display's size in device pixels at the ratio.
inline PixelSize DeviceSize(DisplayKind kind, double ratio) {
  const PixelSize size = displaySize(kind);
  const PixelRect device = toDevicePixels({0, 0, size.width, size.height}, ratio);
  return {device.width, device.height};
}

// The whole display in device pixels at the ratio.
inline PixelImage Rendered(const Display& display, DisplayKind kind, double ratio = 1) {
  DrawList list;
  display.draw(list, ratio);
  return RenderedList(list, DeviceSize(kind, ratio));
}

// A display just made, before anything showed it (a clock without its hands), whole.
inline PixelImage RenderedFresh(DisplayKind kind, double ratio = 1) {
  return Rendered(*MakeDisplay(kind), kind, ratio);
}

// Brings a clock to show the time: a tick in another second first, since a clock draws only on
// a new second.
inline void ShowTime(Display& clock, const ClockTime& time) {
  clock.tick({time.hour, time.minute, static_cast<std::int16_t>((time.second + 1) % 60), 0});
  clock.tick({time.hour, time.minute, time.second, 0});
}

inline std::unique_ptr<Display> ClockAt(DisplayKind kind, const ClockTime& time) {
  std::unique_ptr<Display> clock = MakeDisplay(kind);
  ShowTime(*clock, time);
  return clock;
}

inline PixelImage RenderedAt(DisplayKind kind, const ClockTime& time, double ratio = 1) {
  return Rendered(*ClockAt(kind, time), kind, ratio);
}

// The clock rendered whole showing the time shown, then, as the session does on a new second,
// only the area its tick to next changed rendered again over that picture. The area comes back
// in changed, in device pixels.
inline PixelImage RedrawnOnTick(DisplayKind kind, const ClockTime& shown, const ClockTime& next, double ratio,
                                PixelRect* changed = nullptr) {
  const std::unique_ptr<Display> clock = ClockAt(kind, shown);
  PixelImage image = Rendered(*clock, kind, ratio);
  const std::optional<PixelRect> logical = clock->tick({next.hour, next.minute, next.second, 0});
  EXPECT_TRUE(logical) << "a new second changes the clock";
  if (!logical) return image;
  const PixelRect area = toDevicePixels(*logical, ratio);
  if (changed) *changed = area;
  DrawList list;
  clock->draw(list, ratio);
  renderDrawList(image.view(), list, area, ProgramPictures());
  return image;
}

}  // namespace vorl::testing
