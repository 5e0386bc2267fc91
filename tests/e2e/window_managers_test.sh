#!/usr/bin/env bash
# The saver under the window managers people run, openbox with the tint2 panel and i3 with its
# bar, on two RandR monitors, the primary one on the right and then on the left, with a window
# open on each: a black window over each monitor above the panels and windows, the display on the
# primary one, the pointer invisible, and input on the other monitor ending the run.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
for tool in openbox tint2 i3 i3bar i3status; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
E2E_WIDTH=2560
E2E_HEIGHT=800
export HOME=$E2E_TMP/home
mkdir -p "$HOME"

# The first line tells i3 that the file is of its current format, not one to convert.
cat >"$E2E_TMP/i3.conf" <<'CONF'
# i3 config file (v4)
font pango:Liberation Sans 10
bar {
  status_command i3status
}
CONF

# start_desktop WM: the window manager, its panel or bar, and a window on each monitor.
start_desktop() {
  case $1 in
    openbox)
      openbox >"$E2E_TMP/wm.log" 2>&1 &
      DESKTOP_PIDS=($!)
      vorl_wait_until 10 wm_running || return 1
      tint2 >"$E2E_TMP/panel.log" 2>&1 &
      DESKTOP_PIDS+=($!)
      ;;
    i3)
      i3 -c "$E2E_TMP/i3.conf" >"$E2E_TMP/wm.log" 2>&1 &
      DESKTOP_PIDS=($!)
      vorl_wait_until 10 wm_running || return 1
      ;;
  esac
  xlogo -geometry 600x500+100+100 &
  DESKTOP_PIDS+=($!)
  xlogo -geometry 600x500+1400+100 &
  DESKTOP_PIDS+=($!)
  # The panel or bar and the windows show something on both monitors.
  vorl_wait_until 10 desktop_shown
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
desktop_shown() {
  e2e_shot "$E2E_TMP/desktop.png" &&
    [ "$(e2e_colours "$E2E_TMP/desktop.png" 1280x768+0+0)" -gt 2 ] &&
    [ "$(e2e_colours "$E2E_TMP/desktop.png" 1280x800+1280+0)" -gt 2 ]
}
stop_desktop() {
  local pid
  for pid in "${DESKTOP_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${DESKTOP_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
  DESKTOP_PIDS=()
}
DESKTOP_PIDS=()
trap 'stop_desktop; e2e_cleanup' EXIT

# Nothing but black on the screen except the clock's face, which lies inside the rectangle
# "LEFT TOP RIGHT BOTTOM".
only_clock_inside() {
  local w h x y
  e2e_shot "$E2E_TMP/saver.png"
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/saver.png")"
  [ "$w" = 157 ] && [ "$h" = 157 ] && [ "$x" -ge "$1" ] && [ "$y" -ge "$2" ] && [ $((x + w)) -le "$3" ] &&
    [ $((y + h)) -le "$4" ]
}

start_saver() {
  e2e_new_settings
  e2e_write_settings 1 ""
  e2e_start_vorl /s
  e2e_wait_window >/dev/null || e2e_fail "$1: the saver's windows appear"
}

e2e_start_xvfb
e2e_hold_monitors
for wm in openbox i3; do
  for primary in right left; do
    label="$wm, primary on the $primary"
    if [ "$primary" = right ]; then
      e2e_monitor "set left 1280x768+0+0" && e2e_monitor "set right 1280x800+1280+0 primary"
      primary_box="1280 0 2560 800" other_x=300
    else
      e2e_monitor "set left 1280x768+0+0 primary" && e2e_monitor "set right 1280x800+1280+0"
      primary_box="0 0 1280 768" other_x=1800
    fi
    e2e_check "$label: the desktop shows a panel and a window on each monitor" start_desktop "$wm"

    xdotool mousemove "$other_x" 400
    start_saver "$label"
    e2e_check "$label: a window covers each monitor" \
      vorl_wait_until 5 e2e_covered_by_windows "0 0 1280 768" "1280 0 1280 800"
    e2e_check "$label: all is black but the clock on the primary monitor" \
      vorl_wait_until 5 only_clock_inside $primary_box
    e2e_check "$label: and stays so" e2e_holds 2 only_clock_inside $primary_box
    e2e_check "$label: the pointer is invisible on the other monitor" e2e_pointer_invisible
    xdotool mousemove $((other_x + 20)) 420
    e2e_expect_exit "$label: the first pointer position is only remembered" running 1
    xdotool mousemove $((other_x + 30)) 430
    e2e_expect_exit "$label: a pointer movement on the other monitor ends the run" 0 5

    start_saver "$label"
    e2e_check "$label: covered again" vorl_wait_until 5 only_clock_inside $primary_box
    xdotool mousemove $((other_x + 100)) 600 click 1
    e2e_expect_exit "$label: a click on the other monitor ends the run" 0 5

    start_saver "$label"
    e2e_check "$label: covered once more" vorl_wait_until 5 only_clock_inside $primary_box
    xdotool key a
    e2e_expect_exit "$label: a typed key ends the run" 0 5
    stop_desktop
  done
done

e2e_finish
