#!/usr/bin/env bash
# vorl.scr /s under Wine: each display shows, and a typed key, a click on the background and a
# real pointer movement each end the run. Usage: saver_test.sh displays|exits|settings
source "$(dirname "$0")/lib.sh"

# Starts the saver in mode MODE and waits for its window and a display drawn on it.
start_saver() {
  w32_settings "$W32_SETTINGS_FILE" "$1" "${2:-Myfile.bmp}"
  local start
  start=$(date +%s%N)
  w32_start_vorl /s
  if ! w32_wait_window '^Vorl$' >/dev/null; then
    w32_fail "mode $1: the saver window shows"
    return 1
  fi
  echo "mode $1: window after $((($(date +%s%N) - start) / 1000000)) ms"
}

check_displays() {
  local mode lit format
  cp "$VORL_SOURCE_DIR/assets/logo3.bmp" "$WINEPREFIX/drive_c/vorl-picture.bmp"
  # Pixels that are not black, at least: the face, the lips, the logo, the custom picture.
  declare -A least=([1]=8000 [2]=8000 [3]=20000 [4]=20000)
  for mode in 1 2 3 4; do
    start_saver "$mode" 'C:\vorl-picture.bmp' || continue
    if w32_wait_lit "${least[$mode]}" 10; then
      w32_ok "mode $mode: its display is drawn"
      [ -n "${VORL_SHOTS:-}" ] && cp "$W32_TMP/shot.png" "$VORL_SHOTS/mode$mode.png"
    else
      w32_fail "mode $mode: its display is drawn ($(w32_lit_pixels) lit pixels)"
    fi
    vorl_stop_program
  done
  # The custom picture in the other formats people pick, through the system's imaging component.
  for format in png jpg gif; do
    convert "$VORL_SOURCE_DIR/assets/logo3.bmp" "$WINEPREFIX/drive_c/vorl-picture.$format"
    start_saver 4 "C:\\vorl-picture.$format" || continue
    # The logo's width: a picture that failed would bring the clock of the defaults.
    if w32_wait_lit 20000 10 && [ "$(w32_lit_size | cut -d' ' -f1)" -gt 300 ]; then
      w32_ok "a $format picture is shown"
    else
      w32_fail "a $format picture is shown (the lit part is $(w32_lit_box))"
    fi
    vorl_stop_program
  done
}

check_exits() {
  xdotool mousemove 1100 600
  start_saver 1 || return
  w32_wait_lit 8000 10
  xdotool key shift
  vorl_wait_exit 1
  w32_equal "Shift alone does not end the run" "$VORL_STATUS" running
  w32_repeat_until_exit 10 xdotool key a
  w32_equal "a typed key ends the run" "$VORL_STATUS" 0

  # The pointer rests where the click comes before the run starts, so that no movement ends it.
  xdotool mousemove 1200 700
  start_saver 1 || return
  w32_wait_lit 8000 10
  w32_repeat_until_exit 10 xdotool click 1
  w32_equal "a click on the background ends the run" "$VORL_STATUS" 0

  start_saver 2 || return
  w32_wait_lit 8000 10
  w32_repeat_until_exit 10 bash -c 'xdotool mousemove 900 500; xdotool mousemove 950 560'
  w32_equal "a pointer movement ends the run" "$VORL_STATUS" 0
}

# The clock face's circle is the only thing lit.
shows_clock() { [ "$(w32_lit_size)" = "155 155" ]; }

# Prints the window of the failure box: named as the saver window is, but smaller than the screen.
failure_box() {
  local id width
  for id in $(xdotool search --onlyvisible --name '^Vorl$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ -n "$width" ] && [ "$width" -lt "$(xdotool getdisplaygeometry | cut -d' ' -f1)" ] && { echo "$id"; return 0; }
  done
  return 1
}

check_settings() {
  rm -rf "$W32_SETTINGS"
  w32_start_vorl /x
  vorl_wait_exit 10
  w32_equal "an unknown switch ends at once" "$VORL_STATUS" 0
  [ -e "$W32_SETTINGS_FILE" ] && w32_fail "an unknown switch touches no settings" || w32_ok "an unknown switch touches no settings"

  # No settings: the defaults are written and the analog clock shows. The window covers the
  # screen before the settings are read, so the write may come after it.
  w32_settings "$W32_TMP/defaults" 1 Myfile.bmp
  w32_start_vorl /S
  w32_wait_window '^Vorl$' >/dev/null && w32_ok "/S starts the saver" || w32_fail "/S starts the saver"
  vorl_wait_until 10 cmp -s "$W32_TMP/defaults" "$W32_SETTINGS_FILE" && w32_ok "the defaults are written" ||
    w32_fail "the defaults are written: $(od -c "$W32_SETTINGS_FILE" | head -5)"
  vorl_stop_program

  # A custom picture that cannot be loaded: the defaults are written, the run goes on, and the
  # clock shows in the picture's place.
  w32_settings "$W32_SETTINGS_FILE" 4 'C:\no-such-picture.bmp'
  w32_start_vorl /s
  w32_wait_window '^Vorl$' >/dev/null
  vorl_wait_until 10 shows_clock && w32_ok "a missing custom picture shows the clock" ||
    w32_fail "a missing custom picture shows the clock (the lit part is $(w32_lit_box))"
  vorl_wait_exit 1
  w32_equal "a missing custom picture does not end the run" "$VORL_STATUS" running
  vorl_wait_until 10 cmp -s "$W32_TMP/defaults" "$W32_SETTINGS_FILE" &&
    w32_ok "a missing custom picture brings the defaults" || w32_fail "a missing custom picture brings the defaults"
  vorl_stop_program

  # A file where the settings folder should be: the saver window goes, the failure is shown in a
  # box, and the run ends with status 1 once it is dismissed.
  rm -rf "$W32_SETTINGS"
  : >"$W32_SETTINGS"
  w32_start_vorl /s
  local box
  box=$(vorl_wait_until 20 failure_box) && w32_ok "the failure box shows" || w32_fail "the failure box shows"
  w32_repeat_until_exit 10 bash -c "xdotool windowfocus --sync $box; xdotool key Return"
  w32_equal "the run ends with status 1 after the failure box" "$VORL_STATUS" 1
  rm -f "$W32_SETTINGS"

  # Settings of an older installation in the Windows folder are carried over once, bytes as they are.
  rm -rf "$W32_SETTINGS"
  w32_settings "$W32_OLDER_FILE" 2 "caf$(printf '\xc3\xa9') $(printf '\xe2\x82\xac').bmp"
  w32_start_vorl /s
  w32_wait_window '^Vorl$' >/dev/null
  vorl_stop_program
  cmp -s "$W32_OLDER_FILE" "$W32_SETTINGS_FILE" && w32_ok "older settings are carried over" ||
    w32_fail "older settings are carried over"
}

case "${1:-}" in
  displays) check_displays ;;
  exits) check_exits ;;
  settings) check_settings ;;
  *) echo "usage: $0 displays|exits|settings" >&2; exit 2 ;;
esac
w32_finish
