// The numbers of the program's resources: its pictures, its dialog and the dialog's controls.
#pragma once

#define VORL_LIPS_PICTURE 101
#define VORL_NUMERALS_PICTURE 102
#define VORL_LOGO_PICTURE_FIRST 110  // frames 0 to 4 are 110 to 114
