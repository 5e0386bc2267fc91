#!/usr/bin/env bash
# The X server's own screen saver does not blank the screen over a saver run.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb
# A virtual framebuffer has no display to blank, so the server is told to cover the screen with
# its own saver window instead, which a screenshot sees.
xset s 2 2
xset s noblank

# Something is lit on the screen.
lit() {
  e2e_shot "$E2E_TMP/lit.png"
  [ "$(e2e_content_box "$E2E_TMP/lit.png")" != none ]
}
blank() { ! lit; }

# First the control: a grey window left alone is blanked once the server's timeout passes.
e2e_host_window 400 300
e2e_check "a screen left alone is blanked by the server" vorl_wait_until 10 blank
e2e_drop_host_window

e2e_new_settings
e2e_write_settings 1 ""
e2e_park_pointer
e2e_start_vorl /s
e2e_wait_window >/dev/null || e2e_fail "the saver window appears"
e2e_check "the clock shows" vorl_wait_until 5 lit
# The timeout is 2 s: the display must stay lit well past it with no input at all.
e2e_check "the clock stays on screen past the server's timeout" e2e_holds 6 lit
vorl_stop_program

e2e_finish
