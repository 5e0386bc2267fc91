#!/usr/bin/env bash
# vorl.scr under Wine follows the screen's size: when the screen's mode changes during a run
# (xrandr -s), the saver window covers the new screen. The screen is a nested server that
# resizes on request (Xephyr) shown on the test run's own; Wine takes its monitors from the
# desktop of its own server, so the test has a Wine server and prefix of its own on that screen.
set -u
source "$VORL_SOURCE_DIR/scripts/wine.sh"
: "${DISPLAY:?the test needs the X server of the test run}"

file=$(mktemp)
Xephyr -displayfd 3 -screen 1024x768 -resizeable -noreset -nolisten tcp 3>"$file" >/dev/null 2>&1 &
NESTED_PID=$!
for i in $(seq 1 100); do [ -s "$file" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '[:space:]' <"$file")"
rm -f "$file"
vorl_start_wine || { kill "$NESTED_PID"; echo "FAILED: Wine starts on the nested server"; exit 1; }
source "$(dirname "$0")/lib.sh"
trap 'w32_cleanup; vorl_stop_wine; kill "$NESTED_PID" 2>/dev/null' EXIT

covers() { [ "$(w32_probe Vorl | awk '$1 == "window" { print $2, $3, $4 - $2, $5 - $3 }')" = "$1" ]; }

w32_settings "$W32_SETTINGS_FILE" 1 ""
# The pointer rests inside the smallest screen, so that no change of size moves it.
xdotool mousemove 300 300
w32_start_vorl /s
if w32_wait_window '^Vorl$' >/dev/null; then
  vorl_wait_until 10 covers "0 0 1024 768" && w32_ok "the window covers the screen" ||
    w32_fail "the window covers the screen"
  for mode in 800x600 1280x1024; do
    xrandr -s "$mode" 2>/dev/null
    # Asking for the screen's resources makes the server look at its outputs again and tell
    # of the change as a modern server does; Wine listens for that.
    xrandr >/dev/null 2>&1
    vorl_wait_until 10 covers "0 0 ${mode/x/ }" && w32_ok "the window covers the new $mode screen" ||
      w32_fail "the window covers the new $mode screen: it lies at $(w32_probe Vorl | head -1)"
  done
  w32_wait_lit 8000 10 && w32_ok "the clock still shows" || w32_fail "the clock still shows"
  w32_repeat_until_exit 10 xdotool key a
  w32_equal "a typed key ends the run" "$VORL_STATUS" 0
else
  w32_fail "the saver window shows"
fi
w32_finish
