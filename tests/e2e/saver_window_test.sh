#!/usr/bin/env bash
# The saver window as a user meets it: full screen and black, ended by a key, a click on the
# background or a real pointer movement, but not by input over the display.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
# As in a root shell or a CI job: without a runtime folder the toolkit would say so on every run.
unset XDG_RUNTIME_DIR
e2e_start_xvfb

# Starts a saver run with the given settings and waits for its window; sets WINDOW.
start_saver() {
  e2e_park_pointer
  e2e_start_vorl /s
  WINDOW=$(e2e_wait_window) || { e2e_fail "the saver window appears"; return 1; }
  # Keys reach the saver once its window has the focus.
  vorl_wait_until 5 e2e_saver_has_focus || e2e_fail "the saver takes the keyboard's focus"
}

# First run: no settings file. The defaults are written and the window covers the screen.
e2e_new_settings
start_saver
expected=$(e2e_settings_hex 1 Myfile.bmp)
e2e_equal "first run writes the defaults (200 bytes)" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$expected"
e2e_equal "the window covers the screen" "$(e2e_geometry "$WINDOW")" "0 0 $E2E_WIDTH $E2E_HEIGHT"
# Past any window manager: above every window, in no task bar, where it is put.
e2e_check "the window bypasses the window manager" grep -q "Override Redirect State: yes" <<<"$(xwininfo -id "$WINDOW")"
e2e_shot "$E2E_TMP/first.png"
e2e_equal "the background is black" "$(e2e_pixel "$E2E_TMP/first.png" 1200 700)" "0 0 0"
# The keys come through the focus, not a grab: a locker that starts during the run can take them.
e2e_check "the saver holds no grab of the keyboard" e2e_holds 1 e2e_keyboard_free
xdotool key a
e2e_expect_exit "a typed key ends the run" 0 5
e2e_expect_quiet "a saver run that works prints nothing"

# An unknown mode shows nothing: a black screen that only the pointer and clicks end.
e2e_new_settings
e2e_write_settings 5 ""
start_saver
e2e_shot "$E2E_TMP/empty.png"
e2e_equal "an unknown mode shows a black screen" "$(e2e_content_box "$E2E_TMP/empty.png")" none
xdotool key a
e2e_expect_exit "with no display shown a key does nothing" running 1
xdotool mousemove 900 500
e2e_expect_exit "the first pointer position is only remembered" running 1
xdotool mousemove 910 505
e2e_expect_exit "a second pointer position ends the run" 0 5

e2e_new_settings
e2e_write_settings 5 ""
start_saver
xdotool mousemove 1000 600 click 1
e2e_expect_exit "a click on the background ends the run" 0 5

# Keys that type no character do not end the run.
e2e_new_settings
start_saver
xdotool key shift ctrl Left F5 alt
e2e_expect_exit "Shift, Ctrl, arrows, function keys and Alt do nothing" running 1
xdotool key Escape
e2e_expect_exit "Esc ends the run" 0 5

# Input over the display: mode 4 with a picture as large as the box. The box drifts by up to
# 67 pixels a second, so each action aims at its middle as seen on a fresh screenshot.
box_middle() {
  e2e_shot "$E2E_TMP/box.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/box.png")"
  echo "$((x + w / 2)) $((y + h / 2))"
}
e2e_new_settings
/usr/bin/convert -size 378x215 xc:'rgb(0,200,0)' BMP3:"$XDG_CONFIG_HOME/green.bmp"
e2e_write_settings 4 "$XDG_CONFIG_HOME/green.bmp"
start_saver
e2e_shot "$E2E_TMP/box.png"
read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/box.png")"
e2e_equal "the picture box is shown at its size" "$w $h" "378 215"
for step in 1 2 3; do
  read -r cx cy <<<"$(box_middle)"
  xdotool mousemove "$cx" $((cy + step))
done
e2e_expect_exit "pointer moves over the display do not end the run" running 1
read -r cx cy <<<"$(box_middle)"
xdotool mousemove "$cx" "$cy" click 1
e2e_expect_exit "a click on the display does not end the run" running 1
xdotool key Return
e2e_expect_exit "Enter ends the run" 0 5

e2e_finish
