// The setup dialog as designed: its client area and its controls, in twips (left, top, width, height).
#pragma once

#include "core/twips.h"

namespace vorl {

inline constexpr int kSetupWidthTwips = 5790;
inline constexpr int kSetupHeightTwips = 7575;

inline constexpr TwipsRect kCustomOptionTwips{300, 6135, 2025, 255};
inline constexpr TwipsRect kPathBoxTwips{1455, 6555, 3630, 330};
inline constexpr TwipsRect kLogoPreviewTwips{255, 3060, 5535, 2700};
inline constexpr TwipsRect kLogoOptionTwips{315, 5760, 1950, 255};
inline constexpr TwipsRect kLipsOptionTwips{2985, 2640, 1380, 255};
inline constexpr TwipsRect kAnalogOptionTwips{255, 2655, 1575, 255};
inline constexpr TwipsRect kFacePreviewTwips{-90, 15, 2610, 2490};
inline constexpr TwipsRect kLipsPreviewTwips{1665, -405, 4680, 3015};
inline constexpr TwipsRect kBrowseButtonTwips{5190, 6660, 435, 225};
inline constexpr TwipsRect kPathLabelTwips{315, 6585, 1245, 300};
inline constexpr TwipsRect kExitButtonTwips{4605, 5940, 1035, 405};

// Texts of the dialog.
inline constexpr const char* kSetupTitle = "Screen Saver Setup";
inline constexpr const char* kBrowseFilter = "All Files (*.*)|*.*";
inline constexpr int kBrowseFilterIndex = 1;

}  // namespace vorl
