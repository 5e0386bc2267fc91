// The numbers of the program's resources: its name and icon, its dialog and the dialog's controls.
#pragma once

// Windows' screen-saver settings list a saver by string 1 of its string table, and Explorer shows
// the first icon of a program; 100 is the number screen savers have customarily given it.
#define VORL_DISPLAY_NAME 1
#define VORL_ICON 100

#define VORL_SETUP_DIALOG 200
// The setup dialog's controls are numbered from here, in the order of the dialog's design
// (setupControls() in core/setup_layout.h).
#define VORL_FIRST_SETUP_CONTROL 300
