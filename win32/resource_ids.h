// The numbers of the program's resources: its dialog and the dialog's controls.
#pragma once

#define VORL_SETUP_DIALOG 200
// The setup dialog's controls are numbered from here, in the order of the dialog's design
// (kSetupControls in core/setup_layout.h).
#define VORL_FIRST_SETUP_CONTROL 300
