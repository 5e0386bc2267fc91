// The pictures the displays show: the program's own, compiled in from assets/, and the user's.
#pragma once

#include <array>

#include "core/twips.h"

namespace vorl {

enum class Picture {
  Lips,           // the red lips behind the lips clock's hands
  NumeralPanels,  // the analog clock's twelve numeral panels, drawn at their places on the face
  LogoFrame0,     // the logo with its flare, growing from frame 0 to frame 4
  LogoFrame1,
  LogoFrame2,
  LogoFrame3,
  LogoFrame4,
  Custom,  // the user's picture, loaded from the path in the settings
};

inline constexpr int kLogoFrames = 5;

// Frame n (0 to kLogoFrames - 1) of the logo.
inline constexpr Picture logoFrame(int n) { return static_cast<Picture>(static_cast<int>(Picture::LogoFrame0) + n); }

// One of the program's own pictures: its file in assets/, which each front end compiles in under
// that name, and its size in pixels.
struct PictureAsset {
  Picture picture;
  const char* file;
  PixelSize size;
};

inline constexpr std::array<PictureAsset, 7> kPictureAssets{{
    {Picture::Lips, "lips.bmp", {320, 200}},
    {Picture::NumeralPanels, "numerals.bmp", {174, 165}},
    {Picture::LogoFrame0, "logo0.bmp", {352, 175}},
    {Picture::LogoFrame1, "logo1.bmp", {352, 175}},
    {Picture::LogoFrame2, "logo2.bmp", {352, 175}},
    {Picture::LogoFrame3, "logo3.bmp", {352, 175}},
    {Picture::LogoFrame4, "logo4.bmp", {352, 175}},
}};

// The asset of one of the program's own pictures; nothing for the user's.
const PictureAsset* pictureAsset(Picture picture);

}  // namespace vorl
