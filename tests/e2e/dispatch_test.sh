#!/usr/bin/env bash
# Any command line but "/c" and "/s" ends at once: status 0, no output, no window, no settings.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb
baseline=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l)

check_silent_end() {
  local label=$1
  shift
  e2e_new_settings
  local out status windows
  out=$(timeout 5 "$VORL_BIN" "$@" 2>&1)
  status=$?
  windows=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | wc -l)
  e2e_equal "$label: status" "$status" 0
  e2e_equal "$label: prints nothing" "$out" ""
  e2e_equal "$label: no window" "$windows" "$baseline"
  e2e_check "$label: no settings file" test ! -e "$XDG_CONFIG_HOME/VORL.INI"
}

check_silent_end "no switch"
check_silent_end "/S" /S
check_silent_end "/C" /C
check_silent_end "/c:1234" /c:1234
check_silent_end "/p 1234" /p 1234
check_silent_end "/c 1234" /c 1234
check_silent_end "'/s '" "/s "
check_silent_end "/a" /a

# With no display at all the unknown switch still ends silently, and /s and /c say why they cannot run.
e2e_new_settings
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$VORL_BIN" /S 2>&1)
e2e_equal "no display, /S: status" "$?" 0
e2e_equal "no display, /S: prints nothing" "$out" ""
for switch in /s /c; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$VORL_BIN" "$switch" 2>&1 >/dev/null)
  status=$?
  e2e_equal "no display, $switch: status" "$status" 1
  e2e_equal "no display, $switch: one line on standard error" "$(printf '%s\n' "$err" | wc -l)" 1
  e2e_check "no display, $switch: says there is no display" grep -q 'no display' <<<"$err"
  e2e_check "no display, $switch: no settings file" test ! -e "$XDG_CONFIG_HOME/VORL.INI"
done

e2e_finish
