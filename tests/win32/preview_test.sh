#!/usr/bin/env bash
# vorl.scr /p <window> under Wine: the run makes a child window of its own inside the window it is
# given (a top-level window, or a control inside one, as the settings page gives), of that
# window's client size, and keeps to that size; it ends when that window goes away, or the program that made it; a handle
# that names no window ends it at once. (Wine 8 shows no child window of another program's window
# on the screen, however it is painted, so what the child shows is not looked at here; the
# rendering tests draw the displays into a window's pictures.)
source "$(dirname "$0")/lib.sh"
: "${VORL_PREVIEW_HOST:?VORL_PREVIEW_HOST must name the preview host}"
: "${VORL_WINDOW_PROBE:?VORL_WINDOW_PROBE must name window_probe.exe}"

w32_start_vorl /p 12345
vorl_wait_exit 10
w32_equal "a handle that names no window ends at once" "$VORL_STATUS" 0

HOST_PID=
# start_host ARGUMENTS...: starts the host; sets HANDLE to the window to draw in.
start_host() {
  rm -f "$W32_TMP/handle"
  wine "$VORL_PREVIEW_HOST" "$@" >"$W32_TMP/handle" 2>/dev/null &
  HOST_PID=$!
  vorl_wait_until 10 test -s "$W32_TMP/handle"
  HANDLE=$(tr -d '[:space:]' <"$W32_TMP/handle")
  w32_wait_window '^Vorl preview host$' >/dev/null && [ -n "$HANDLE" ]
}
stop_host() {
  [ -n "$HOST_PID" ] && kill "$HOST_PID" 2>/dev/null
  wait "$HOST_PID" 2>/dev/null
  HOST_PID=
}
trap 'stop_host; w32_cleanup' EXIT

# Whether the host's window is gone from the screen.
host_closed() { ! xdotool search --onlyvisible --name '^Vorl preview host$' >/dev/null 2>&1; }
# The child windows of the host's window as "L T R B" lines on the screen.
host_children() { w32_probe 'Vorl preview host' | awk '$1 == "child" { print $2, $3, $4, $5 }'; }
# Whether the host holds the given number of child windows, the last of them at L T R B.
host_holds() { local found; found=$(host_children); [ "$(wc -l <<<"$found")" -eq "$1" ] && [ "$(tail -1 <<<"$found")" = "$2" ]; }

w32_settings "$W32_SETTINGS_FILE" 2 Myfile.bmp
# name | host's arguments | windows in the host with the run's | the window drawn in: L T R B
for row in "a top-level window||1|100 100 500 400" "a control inside a window|child|2|140 130 292 242"; do
  IFS='|' read -r name arguments count area <<<"$row"
  # shellcheck disable=SC2086  # the arguments are words
  start_host $arguments || { w32_fail "$name: the preview host shows its window"; stop_host; continue; }
  w32_start_vorl /p "$HANDLE"
  vorl_wait_until 10 host_holds "$count" "$area" &&
    w32_ok "$name: the run makes a window of its own in it, of its client size" ||
    w32_fail "$name: the run makes a window of its own in it, of its client size ($area): $(host_children | tr '\n' ';')"
  vorl_wait_exit 1
  w32_equal "$name: the preview runs while its window is there" "$VORL_STATUS" running
  stop_host
  vorl_wait_exit 10
  w32_equal "$name: the preview ends when the program of its window ends" "$VORL_STATUS" 0
  vorl_stop_program
done

# The window grows, then goes while its program lives on, as when the settings page is closed.
start_host child grow=2500 close=5000 || w32_fail "the preview host shows its window"
w32_start_vorl /p "$HANDLE"
vorl_wait_until 10 host_holds 2 "140 130 292 242" || w32_fail "the preview's window is made"
vorl_wait_until 10 host_holds 2 "140 130 352 282" && w32_ok "the preview's window grows with the window it lies in" ||
  w32_fail "the preview's window grows with the window it lies in: $(host_children | tr '\n' ';')"
# The host closes its window 5 s after its start; the run ends within a second of that.
vorl_wait_until 15 host_closed
vorl_wait_exit 1
w32_equal "the preview ends within a second when its window is closed" "$VORL_STATUS" 0
stop_host
w32_finish
