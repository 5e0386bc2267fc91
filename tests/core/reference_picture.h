// The rendering tests' reference pictures: bitmap files in tests/core/reference/, compared pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/pixels.h"

namespace vorl::testing {

// The reference picture tests/core/reference/<name>.bmp; throws std::runtime_error when it
// cannot be read.
PixelImage ReferencePicture(const std::string& name);

// Whether the image is the reference picture of the name, every pixel exactly: the renderer is
// the same code on every platform, so any difference is a fault. On a mismatch the image is
// written as <name>-actual.bmp into the system's temporary folder for a look. Run the tests with
// VORL_UPDATE_REFERENCES=1 to write the references anew from what is rendered now (the
// comparison then passes); look at each before committing it.
::testing::AssertionResult MatchesReference(const PixelImage& image, const std::string& name);

// Whether two pictures are the same, pixel for pixel; a difference names the first pixel.
::testing::AssertionResult SamePixels(const PixelImage& actual, const PixelImage& expected);

}  // namespace vorl::testing
