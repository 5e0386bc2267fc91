// Comparing a rendered picture with its committed reference PNG, within a small tolerance.
#pragma once

#include <gtest/gtest.h>
#include <QImage>
#include <string>

namespace vorl::testing {

// Compares image with tests/qt/pictures/reference/<name>.png. A pixel differs when one of its channels
// is off by more than a small amount; the match fails when more than a small share of pixels
// differ or the sizes disagree. On a mismatch the rendered picture is written next to the system's
// temporary folder for a look. Running the tests with VORL_UPDATE_REFERENCES=1 writes the
// references anew from what is rendered now (and the comparison then passes).
::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name);

}  // namespace vorl::testing
