#!/usr/bin/env bash
# `vorl --watch 5` under openbox with the tint2 panel, as a person's session runs it: the saver
# comes 5 s after the last input and not before, input ends it and it comes again 5 s after;
# `xset s reset` (what `xdg-screensaver reset` and players' heartbeats send) counts as input; a
# program's Inhibit over org.freedesktop.ScreenSaver holds it off until its UnInhibit or until it
# leaves the bus; a locked session (logind's LockedHint) and a locker over the screen (i3lock)
# hold it off; a second watcher refuses; the dialog's "Start after" row starts, changes and stops
# the watcher through its autostart entry; the watcher ends with the display.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
for tool in openbox tint2 xset i3lock dbus-daemon /usr/bin/python3; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
export HOME=$E2E_TMP/home
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
e2e_new_settings
e2e_write_settings 1 ""
ENTRY=$XDG_CONFIG_HOME/autostart/vorl-watch.desktop

export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
E2E_SERVICE_PIDS+=($!)
vorl_wait_until 5 test -S "$XDG_RUNTIME_DIR/bus" || { e2e_fail "the session bus starts"; e2e_finish; exit; }
e2e_stand_in_logind || { e2e_fail "the stand-in logind starts"; e2e_finish; exit; }

e2e_start_xvfb
openbox >"$E2E_TMP/wm.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
vorl_wait_until 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
  e2e_fail "openbox runs"
tint2 >"$E2E_TMP/panel.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)

WATCHERS=() # every watcher the test or its dialog started, ended at the end
stop_watchers() {
  local pid
  for pid in "${WATCHERS[@]}" $(pgrep -P "${WATCH_PID:-0}" 2>/dev/null); do kill "$pid" 2>/dev/null; done
}
trap 'stop_watchers; e2e_cleanup' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The saver the watcher started: its process and a window of it on the screen.
saver_pid() { pgrep -P "$WATCH_PID" 2>/dev/null | head -1; }
saver_shown() {
  local pid
  pid=$(saver_pid)
  [ -n "$pid" ] && [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" ]
}
saver_gone() { [ -z "$(saver_pid)" ]; }
input() { xdotool mousemove $((RANDOM % 600 + 300)) $((RANDOM % 400 + 200)); }
# Real movements over the saver, until it ends (one that has just come may not follow the pointer
# yet).
end_saver() {
  local i
  for i in $(seq 1 25); do
    xdotool mousemove $((100 + i * 10)) 100
    sleep 0.1
    xdotool mousemove 400 $((300 + i * 10))
    LAST_INPUT=$(now_ms)
    sleep 0.2
    saver_gone && return 0
  done
  e2e_fail "input ends the saver"
  return 1
}
# shown_after MS_FROM NAME: waits up to 10 s for the saver and checks that it came 5 s (up to one
# second more) after the time given.
shown_after() {
  if ! vorl_wait_until 10 saver_shown; then
    e2e_fail "$2: the saver comes"
    return
  fi
  local waited=$(($(now_ms) - $1))
  if [ "$waited" -ge 4950 ] && [ "$waited" -le 6000 ]; then
    e2e_ok "$2 (after $waited ms)"
  else
    e2e_fail "$2: the saver came after $waited ms, not 5 to 6 s"
  fi
}
# held_for SECONDS NAME: the saver stays away all that time.
held_for() {
  if vorl_wait_until "$1" saver_shown; then e2e_fail "$2"; else e2e_ok "$2"; fi
}

# The saver after the wait, not before; input ends it; again after the next wait.
input
"$VORL_BIN" --watch 5 >"$E2E_TMP/watch.out" 2>"$E2E_TMP/watch.err" &
WATCH_PID=$!
WATCHERS+=($WATCH_PID)
sleep 1
input
since=$(now_ms)
shown_after "$since" "the saver comes 5 s after the last input"
VORL_PID=$(saver_pid)
e2e_check "it is the saver's black window over the screen" e2e_covered_by_windows "0 0 $E2E_WIDTH $E2E_HEIGHT"
VORL_PID=
end_saver
e2e_check "input ends the saver" saver_gone
shown_after "$LAST_INPUT" "it comes again 5 s after the input that ended it"
xdotool key a
since=$(now_ms)
e2e_check "a key ends it too" vorl_wait_until 5 saver_gone
shown_after "$since" "and it comes again 5 s after the key"
end_saver

# The X server's screen-saver reset counts as input.
for i in 1 2 3 4 5 6 7; do
  xset s reset
  LAST_INPUT=$(now_ms)
  sleep 1
  saver_shown && break
done
e2e_check "\`xset s reset\` each second holds the saver off for 7 s" saver_gone
shown_after "$LAST_INPUT" "it comes 5 s after the last reset"
end_saver

# So does a program's SimulateUserActivity.
for i in 1 2 3 4 5 6 7; do
  dbus-send --session --print-reply --dest=org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver \
    org.freedesktop.ScreenSaver.SimulateUserActivity >/dev/null
  LAST_INPUT=$(now_ms)
  sleep 1
  saver_shown && break
done
e2e_check "SimulateUserActivity each second holds the saver off for 7 s" saver_gone
shown_after "$LAST_INPUT" "it comes 5 s after the last one"

# A saver that ends with nobody there (here ended from outside) is not started again and again:
# the next one comes only after input and the wait. Where the end of the run itself starts the
# server's idle time again (a saver that suspended the server's screen saver: its release counts
# as activity), nobody's absence shows, and the case does not apply.
kill "$(saver_pid)"
vorl_wait_until 5 saver_gone
sleep 0.5 # the server has let go of the saver's connection by then
if [ "$(e2e_server_idle_ms)" -ge 3000 ]; then
  held_for 7 "after a run that ended on its own, no saver until input"
  input
  since=$(now_ms)
  shown_after "$since" "then it comes 5 s after the input"
  end_saver
else
  echo "skipped: a run that ended on its own (the X server started its idle time again at the saver's end)"
  vorl_wait_until 10 saver_shown
  end_saver
fi

# A program's Inhibit holds it off until its UnInhibit, which lets it come at once (the person has
# been away longer than the wait).
/usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/inhibit_client.py" 9 >"$E2E_TMP/inhibit.log" 2>&1 &
INHIBITOR=$!
vorl_wait_until 5 grep -q inhibited "$E2E_TMP/inhibit.log" || e2e_fail "the test client inhibits"
held_for 8 "an Inhibit over D-Bus holds the saver off"
vorl_wait_until 5 grep -q released "$E2E_TMP/inhibit.log"
e2e_check "its UnInhibit lets the saver come" vorl_wait_until 2 saver_shown
kill "$INHIBITOR"
wait "$INHIBITOR" 2>/dev/null
end_saver

# An inhibit ends when its program leaves the bus.
/usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/inhibit_client.py" 1000 >"$E2E_TMP/inhibit.log" 2>&1 &
INHIBITOR=$!
vorl_wait_until 5 grep -q inhibited "$E2E_TMP/inhibit.log"
held_for 7 "an inhibiting program holds the saver off"
kill "$INHIBITOR"
wait "$INHIBITOR" 2>/dev/null
e2e_check "the program leaving the bus lets the saver come" vorl_wait_until 2 saver_shown
end_saver

# A locked session holds it off; the unlock lets it come.
e2e_logind_locked true
held_for 8 "a locked session holds the saver off"
e2e_logind_locked false
e2e_check "the unlock lets the saver come" vorl_wait_until 2 saver_shown
end_saver

# A locker over the screen holds it off.
i3lock -n -c 203040 >"$E2E_TMP/i3lock.log" 2>&1 &
LOCKER=$!
vorl_wait_until 5 e2e_keyboard_grabbed || e2e_fail "i3lock takes the keyboard: $(cat "$E2E_TMP/i3lock.log")"
held_for 8 "i3lock over the screen holds the saver off"
kill "$LOCKER"
wait "$LOCKER" 2>/dev/null
input
since=$(now_ms)
shown_after "$since" "after the locker, the saver comes after the wait"
end_saver

# One watcher a session.
"$VORL_BIN" --watch 5 >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
VORL_PID=$!
e2e_expect_exit "a second watcher ends at once with status 1" 1 3
e2e_equal "and says why in one line" "$(cat "$E2E_TMP/second.err")" "vorl: a watcher already runs in this session"
e2e_check "the first watcher runs on" kill -0 "$WATCH_PID"

# The dialog: its control at the design's place, in logical pixels of its client area.
click_in_dialog() {
  local id
  id=$(e2e_wait_window "Screen Saver Setup") || return 1
  xdotool mousemove --window "$id" "$1" "$2" click 1
}
# dialog ACTIONS...: opens it, does each action ("check", "minutes N"), then "Exit".
dialog() {
  e2e_start_vorl /c
  e2e_wait_window "Screen Saver Setup" >/dev/null || e2e_fail "the dialog opens"
  # Placed by the window manager, then centred by the dialog itself.
  sleep 1
  while [ $# -gt 0 ]; do
    case $1 in
      check) click_in_dialog 26 480 ;;
      minutes)
        click_in_dialog 125 480
        xdotool key ctrl+a type "$2"
        shift
        ;;
    esac
    shift
  done
  click_in_dialog 340 409
  e2e_expect_exit "the dialog closes on Exit" 0 5
}
watcher_of() { pgrep -f -x "$VORL_BIN --watch $1" | head -1; }

dialog check minutes 2
e2e_check "Exit writes the autostart entry with the minutes" grep -qx "Exec=$VORL_BIN --watch 120" "$ENTRY"
e2e_check "the running watcher stays" kill -0 "$WATCH_PID"
input
held_for 8 "and takes the new wait of 2 minutes at once"
e2e_check "the entry is there" test -e "$ENTRY"
dialog check
e2e_check "the box loaded checked, and cleared it removes the entry" test ! -e "$ENTRY"
e2e_check "and stops the running watcher" vorl_wait_until 3 sh -c "! kill -0 $WATCH_PID 2>/dev/null"
dialog check
e2e_check "the box checked again writes the default 10 minutes" grep -qx "Exec=$VORL_BIN --watch 600" "$ENTRY"
e2e_check "and starts a watcher, none running" vorl_wait_until 3 sh -c "[ -n \"\$(pgrep -f -x '$VORL_BIN --watch 600')\" ]"
WATCH_PID=$(watcher_of 600)
WATCHERS+=($WATCH_PID)
"$VORL_BIN" --watch >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
VORL_PID=$!
e2e_expect_exit "a watcher by hand then refuses" 1 3
dialog check
e2e_check "the box cleared stops the dialog's watcher" vorl_wait_until 3 sh -c "! kill -0 $WATCH_PID 2>/dev/null"

# The watcher ends with the display.
"$VORL_BIN" --watch 60 >"$E2E_TMP/watch.out" 2>"$E2E_TMP/watch.err" &
WATCH_PID=$!
WATCHERS+=($WATCH_PID)
sleep 1
vorl_stop_xvfb
VORL_PID=$WATCH_PID
e2e_expect_exit "the watcher ends when the display goes" 0 5
e2e_equal "the watcher printed nothing" "$(cat "$E2E_TMP/watch.out" "$E2E_TMP/watch.err")" ""
e2e_finish
