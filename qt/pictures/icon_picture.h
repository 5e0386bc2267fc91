// The first picture of an icon or cursor file, as the bitmap or PNG file it holds.
#pragma once

#include <cstdint>
#include <optional>

#include "core/platform/file.h"
#include "qt/pictures/picture_file_device.h"

namespace vorl {

// An icon file (.ico, .cur) holds its pictures one after another: each a PNG file, or a bitmap
// without its file header whose height counts its transparency mask too. Its first picture,
// which the icon reader shows, is given here as the PNG file or as a bitmap file of its colour
// rows alone (the mask left out), for the readers that decode into a picture prepared for them.
// Nothing when the file's headers do not say where a first picture of a known kind lies.
std::optional<PictureBytes> firstIconPicture(platform::File& file, std::uint64_t fileBytes);

}  // namespace vorl
