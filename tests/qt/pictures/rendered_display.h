// A display's drawing rendered as the Linux front end renders it, for the rendering tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "core/clock_hands.h"
#include "core/display.h"
#include "core/display_row.h"
#include "core/draw_list_renderer.h"
#include "core/picture_store.h"
#include "qt/common/pixel_image.h"
#include "qt/common/program_pictures.h"

namespace vorl::testing {

inline const PictureStore& ProgramPictures() {
  static const PictureStore store{readProgramPicture};
  return store;
}

// The list rendered onto magenta (what the drawing leaves out shows) of the size.
inline QImage RenderedList(const DrawList& list, int width, int height) {
  PixelImage image = PixelImage::black(width, height);
  std::fill(image.pixels.begin(), image.pixels.end(), 0xFF00FFu);
  renderDrawList(image.view(), list, {0, 0, width, height}, ProgramPictures());
  return imageOf(image).copy();
}

// The whole display in device pixels at the ratio.
inline QImage Rendered(const Display& display, DisplayKind kind, double ratio = 1) {
  const PixelSize size = displaySize(kind);
  const PixelRect device = toDevicePixels({0, 0, size.width, size.height}, ratio);
  DrawList list;
  display.draw(list, ratio);
  return RenderedList(list, device.width, device.height);
}

// Brings a clock to show the time: a tick in another second first, since a clock draws only on
// a new second.
template <typename Clock>
void ShowTime(Clock& clock, const ClockTime& time) {
  clock.tick({time.hour, time.minute, (time.second + 1) % 60, 0});
  clock.tick({time.hour, time.minute, time.second, 0});
}

// The clock rendered showing the time shown, then, as the front ends do on a new second, only
// the area its tick to next changed drawn again over that picture.
template <typename Clock>
QImage RedrawnOnTick(Clock& clock, DisplayKind kind, const ClockTime& shown, const ClockTime& next) {
  ShowTime(clock, shown);
  QImage image = Rendered(clock, kind);
  const std::optional<PixelRect> changed = clock.tick({next.hour, next.minute, next.second, 0});
  EXPECT_TRUE(changed) << "a new second changes the clock";
  if (!changed) return image;
  DrawList list;
  clock.draw(list, 1);
  PixelImage pixels = pixelsOf(image);
  renderDrawList(pixels.view(), list, *changed, ProgramPictures());
  return imageOf(pixels).copy();
}

}  // namespace vorl::testing
