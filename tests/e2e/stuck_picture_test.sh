#!/usr/bin/env bash
# A custom picture whose read never answers (a share that stopped answering): the screen is
# covered and takes keys all the while, and once the load's deadline has passed the clock of the
# defaults shows in the box's place while the settings stay byte for byte as they were (the file
# and the choice are fine; only this run goes on without the picture); on a share that ignores interrupts a key still gives the
# screen back. On X11, then on weston.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"

# share_up [--hard]: mounts the share on MOUNT, its server's PID in SHARE_PID.
share_up() {
  MOUNT=$(mktemp -d "$E2E_TMP/share.XXXXXX")
  "$VORL_HELPER_DIR/vorl_stuck_file" "$@" "$MOUNT" 2>"$E2E_TMP/fuse.log" &
  SHARE_PID=$!
  vorl_wait_until 5 test -f "$MOUNT/stuck.bmp"
}
# The server is killed: a hard share's server would wait for its stuck read before it ends, and
# its end is what aborts the reads still waiting.
share_down() {
  [ -n "${SHARE_PID:-}" ] && kill -KILL "$SHARE_PID" 2>/dev/null
  fusermount3 -u -z "$MOUNT" 2>/dev/null || umount -l "$MOUNT" 2>/dev/null
  SHARE_PID=
}
stop_weston() { [ -n "${WESTON_PID:-}" ] && { kill "$WESTON_PID" 2>/dev/null; wait "$WESTON_PID" 2>/dev/null; }; }
stop_all() {
  share_down
  stop_weston
  e2e_cleanup
}
trap stop_all EXIT
if ! share_up; then
  echo "no FUSE file system can be mounted here: $(cat "$E2E_TMP/fuse.log")"
  exit 77
fi
e2e_start_xvfb

start_stuck() {
  e2e_new_settings
  e2e_write_settings 4 "$MOUNT/stuck.bmp"
  e2e_park_pointer
  e2e_start_vorl /s
}
no_window() { [ -z "$(e2e_program_windows)" ]; }
all_black() { [ "$(e2e_content_box "$1")" = none ]; }
shows_clock() { [ "$(e2e_content_box "$1" | cut -d' ' -f1)" = 157 ]; }

start_stuck
e2e_check "the window covers the screen while the picture's read hangs" \
  vorl_wait_until 5 e2e_covered_by_windows "0 0 $E2E_WIDTH $E2E_HEIGHT"
e2e_shot "$E2E_TMP/stuck.png"
e2e_check "the screen is black" all_black "$E2E_TMP/stuck.png"
xdotool key a
e2e_expect_exit "a typed key ends the run while the read hangs" 0 5

start_stuck
e2e_check "the window covers the screen" vorl_wait_until 5 e2e_covered_by_windows "0 0 $E2E_WIDTH $E2E_HEIGHT"
e2e_check "after the load's deadline the clock shows" e2e_shot_until 10 "$E2E_TMP/clock.png" shows_clock
e2e_equal "the settings are left byte for byte" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" \
  "$(e2e_settings_hex 4 "$MOUNT/stuck.bmp")"
xdotool mousemove 600 600 click 1
e2e_expect_exit "a click ends the run" 0 5

# A share that does not even answer that its reader was interrupted, as on a hard mount: the
# reading thread waits in the kernel past the program's end, and the screen is given back all
# the same; the program is gone once the share is.
share_down
share_up --hard || e2e_fail "the hard share is mounted"
start_stuck
e2e_check "the window covers the screen" vorl_wait_until 5 e2e_covered_by_windows "0 0 $E2E_WIDTH $E2E_HEIGHT"
xdotool key a
e2e_check "a typed key takes every window of the run away" vorl_wait_until 5 no_window
share_down
e2e_expect_exit "the run has ended once the share is gone" 0 5

# The same on Wayland: weston's desktop shell with one output, an X window of the test's server
# through which xdotool's input reaches the compositor.
if ! command -v weston >/dev/null; then
  e2e_fail "weston is installed"
  e2e_finish
  exit
fi
export XDG_RUNTIME_DIR=$E2E_TMP/runtime WAYLAND_DISPLAY=vorl-stuck
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=640 --height=400 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
output_window() { xwininfo -root -tree | grep -F '"Weston Compositor - screen0":' | awk '{ print $1 }'; }
weston_shown() { [ -n "$(output_window)" ]; }
e2e_check "weston starts" vorl_wait_until 10 weston_shown
xdotool windowmove "$(output_window)" 0 0
# The shell's panel along the output's top, which the saver covers.
panel_shown() { e2e_shot "$E2E_TMP/weston.png" && [ "$(e2e_pixel "$E2E_TMP/weston.png" 630 10)" != "0 0 0" ]; }
output_black() { e2e_shot "$E2E_TMP/weston.png" && [ "$(e2e_content_box "$E2E_TMP/weston.png")" = none ]; }
output_clock() {
  e2e_shot "$E2E_TMP/weston.png" && read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/weston.png")" &&
    [ "$h" = 157 ] && [ $((x + w)) -le 640 ] && [ $((y + h)) -le 400 ]
}
e2e_check "weston: the shell shows its panel" vorl_wait_until 10 panel_shown
start_on_weston() {
  e2e_new_settings
  e2e_write_settings 4 "$MOUNT/stuck.bmp"
  xdotool mousemove 639 399
  e2e_start_vorl /s
}

share_down
share_up || e2e_fail "weston: a share is mounted"
start_on_weston
e2e_check "weston: the output is black while the picture's read hangs" vorl_wait_until 5 output_black
e2e_check "weston: after the load's deadline the clock shows" vorl_wait_until 10 output_clock
e2e_equal "weston: the settings are left byte for byte" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" \
  "$(e2e_settings_hex 4 "$MOUNT/stuck.bmp")"
xdotool key a
e2e_expect_exit "weston: a typed key ends the run" 0 5

share_down
share_up --hard || e2e_fail "weston: a hard share is mounted"
start_on_weston
e2e_check "weston: the output is black" vorl_wait_until 5 output_black
xdotool key a
e2e_check "weston: a typed key gives the output back" vorl_wait_until 5 panel_shown
share_down
e2e_expect_exit "weston: the run has ended once the share is gone" 0 5
stop_weston

e2e_finish
