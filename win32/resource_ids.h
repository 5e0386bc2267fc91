// The numbers of the program's resources: its name, icon and pictures, its dialog and the
// dialog's controls.
#pragma once

// Windows' screen-saver settings list a saver by string 1 of its string table, and Explorer shows
// the first icon of a program; 100 is the number screen savers have customarily given it.
#define VORL_DISPLAY_NAME 1
#define VORL_ICON 100

#define VORL_LIPS_PICTURE 101
#define VORL_NUMERALS_PICTURE 102
#define VORL_LOGO_PICTURE_FIRST 110  // frames 0 to 4 are 110 to 114

#define VORL_SETUP_DIALOG 200
#define VORL_EXIT_BUTTON 201
#define VORL_ANALOG_OPTION 202  // the four options in the order of their mode codes
#define VORL_LIPS_OPTION 203
#define VORL_LOGO_OPTION 204
#define VORL_CUSTOM_OPTION 205
#define VORL_PATH_BOX 206
#define VORL_BROWSE_BUTTON 207
#define VORL_PATH_LABEL 208
#define VORL_FACE_PREVIEW 209
#define VORL_LIPS_PREVIEW 210
#define VORL_LOGO_PREVIEW 211
