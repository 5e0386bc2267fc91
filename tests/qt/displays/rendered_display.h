// A display's drawing rendered as the Linux front end renders it, for the rendering tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "core/clock_hands.h"
#include "core/display.h"
#include "core/display_row.h"
#include "qt/common/draw_list_painter.h"
#include "qt/common/picture_store.h"

namespace vorl::testing {

inline const PictureStore& ProgramPictures() {
  static const PictureStore store;
  return store;
}

// The whole display in device pixels at the ratio.
inline QImage Rendered(const Display& display, DisplayKind kind, double ratio = 1) {
  const PixelSize size = displaySize(kind);
  const PixelRect device = toDevicePixels({0, 0, size.width, size.height}, ratio);
  QImage image(device.width, device.height, QImage::Format_RGB32);
  image.fill(Qt::magenta);  // what the drawing leaves out shows
  DrawList list;
  display.draw(list, ratio);
  paintDrawList(image, list, device, ProgramPictures());
  return image;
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
  paintDrawList(image, list, *changed, ProgramPictures());
  return image;
}

}  // namespace vorl::testing
