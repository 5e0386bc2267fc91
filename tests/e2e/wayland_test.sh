#!/usr/bin/env bash
# The saver on Wayland, under a headless compositor of the test's own: full screen at once, the
# clock on it and drifting, and not a word on standard error.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
command -v weston >/dev/null || { e2e_fail "weston is installed"; e2e_finish; exit; }

export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=vorl-e2e
unset DISPLAY
# --debug lets the screenshooter take screenshots.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --debug >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2>/dev/null; e2e_cleanup' EXIT
e2e_check "the compositor starts" vorl_wait_until 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

# A screenshot of the compositor's output; sets SHOT to its path.
wl_shot() {
  rm -f "$E2E_TMP"/shots/*.png
  mkdir -p "$E2E_TMP/shots"
  (cd "$E2E_TMP/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
  SHOT=$(ls "$E2E_TMP"/shots/*.png 2>/dev/null | head -1)
  [ -n "$SHOT" ]
}
# The screen is black but for the clock's face; sets BOX to its box, "W H X Y".
shows_clock() {
  wl_shot || return 1
  BOX=$(e2e_content_box "$SHOT")
  read -r w h _ <<<"$BOX"
  [ "$w" = 157 ] && [ "$h" = 157 ]
}

e2e_new_settings
e2e_write_settings 1 ""
QT_QPA_PLATFORM=wayland e2e_start_vorl /s
e2e_check "the clock shows on a black screen" vorl_wait_until 10 shows_clock
first=$BOX
e2e_equal "the background is black" "$(e2e_pixel "$SHOT" 1270 790)" "0 0 0"
# The compositor's own background is grey: black in the far corner means the window covers it.
moved() { shows_clock && [ "$BOX" != "$first" ]; }
e2e_check "the clock drifts" vorl_wait_until 5 moved
e2e_check "the saver runs on" kill -0 "$VORL_PID"
kill -TERM "$VORL_PID"
e2e_expect_exit "SIGTERM ends it" 143 5
e2e_expect_quiet "the run prints nothing, the toolkit's word on the buffers it does not load included"

# Without a runtime folder, as in a root shell or a CI job: the socket named by its whole path.
runtime=$XDG_RUNTIME_DIR
unset XDG_RUNTIME_DIR
WAYLAND_DISPLAY=$runtime/$WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland e2e_start_vorl /s
export XDG_RUNTIME_DIR=$runtime
e2e_check "without XDG_RUNTIME_DIR: the clock shows" vorl_wait_until 10 shows_clock
kill -TERM "$VORL_PID"
e2e_expect_exit "without XDG_RUNTIME_DIR: SIGTERM ends it" 143 5
e2e_expect_quiet "without XDG_RUNTIME_DIR: the run prints nothing"

e2e_finish
