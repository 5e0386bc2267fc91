#!/usr/bin/env bash
# The X server's own screen saver keeps its timers over a saver run: it comes on at its time and
# the run gives way to it, quietly, the settings untouched. A saver started while the server's
# saver is on (as xss-lock starts one) is seen over the server's window, and the server's saver
# stays on while it runs.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb
# A virtual framebuffer has no display to blank, so the server is told to cover the screen with
# its own saver window instead, which a screenshot sees.
xset s 3 0
xset s noblank

# Something is lit on the screen.
lit() {
  e2e_shot "$E2E_TMP/lit.png"
  [ "$(e2e_content_box "$E2E_TMP/lit.png")" != none ]
}
blank() { ! lit; }
server_saver_off() { ! e2e_server_saver_on; }

# First the control: a grey window left alone is blanked once the server's timeout passes.
e2e_host_window 400 300
e2e_check "a screen left alone is blanked by the server" vorl_wait_until 10 blank
e2e_drop_host_window

e2e_new_settings
e2e_write_settings 1 ""
settings=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
e2e_park_pointer
e2e_start_vorl /s
e2e_wait_window >/dev/null || e2e_fail "the saver window appears"
e2e_check "the clock shows" vorl_wait_until 5 lit
e2e_check "the server's saver is off while the person was just here" server_saver_off
# The timeout is 3 s from the pointer's last move: the server's saver comes on during the run.
e2e_check "the server's saver comes on at its time during the run" vorl_wait_until 10 e2e_server_saver_on
e2e_expect_exit "and the run gives way to it quietly" 0 5
e2e_check "the server's blank is what shows" blank
e2e_equal "the settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$settings"
e2e_expect_quiet "nothing is printed"

# Started while the server's saver is on, as xss-lock starts a saver.
e2e_check "the server's saver is on" e2e_server_saver_on
e2e_start_vorl /s
e2e_check "a saver started then is seen over the server's window" vorl_wait_until 5 lit
e2e_check "while the server's saver stays on" e2e_holds 4 e2e_server_saver_on
e2e_check "and the run goes on" kill -0 "$VORL_PID"
xdotool mousemove 600 400
xdotool mousemove 610 410
e2e_expect_exit "the person's input ends the run" 0 5
e2e_check "and the server's saver" vorl_wait_until 5 server_saver_off
e2e_equal "the settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$settings"

e2e_finish
