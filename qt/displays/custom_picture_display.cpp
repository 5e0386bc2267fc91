/*
 * Shows one still picture: start reveals the surface and, like tick, asks for no further tick, so
 * only load puts a new picture in the box.
 */
#include "qt/displays/custom_picture_display.h"

#include "core/saver_design.h"
#include "qt/displays/picture_loader.h"

namespace vorl {

CustomPictureDisplay::CustomPictureDisplay(QWidget* window) : Display(window, "customPicture", kCustomPictureTwips) {}

DisplayStep CustomPictureDisplay::start(const TimeOfDay&) {
  surface().setShown(true);
  return {};
}

DisplayStep CustomPictureDisplay::tick(const TimeOfDay&) { return {}; }

void CustomPictureDisplay::load(const std::string& path) { surface().setPicture(loadPicture(path, surface().size())); }

}  // namespace vorl
