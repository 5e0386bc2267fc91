#!/usr/bin/env bash
# The desktop's lock over a saver run on X11, under openbox, with the real lockers: the X server's
# screen saver with xss-lock and i3lock, logind's lock request (from a stand-in logind on a private
# system bus), i3lock started by xautolock's own timer, the desktop's ScreenSaver service going
# active. Each time the lock comes at its own time during the run, the locker holds the keyboard
# and is what shows, and the saver has ended quietly with its settings untouched. Keys typed
# during a run come to the saver even when the window manager gives the focus to a new window.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
for tool in openbox xss-lock i3lock xautolock xev dbus-daemon gdbus; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
e2e_start_xvfb
openbox >"$E2E_TMP/openbox.log" 2>&1 &
E2E_SERVICE_PIDS+=($!)
vorl_wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
  e2e_fail "openbox starts"
e2e_check "a stand-in logind on a private system bus" e2e_stand_in_logind
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/session_bus
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
E2E_SERVICE_PIDS+=($!)
vorl_wait_until 5 test -S "$E2E_TMP/session_bus" || e2e_fail "a session bus"

LOCK_COLOUR="32 48 64"
LOCKER=(i3lock -n -c 203040)
# The locker covers the screen: its colour everywhere.
locked_screen() {
  e2e_shot "$E2E_TMP/lock.png" && [ "$(e2e_colours "$E2E_TMP/lock.png" "${E2E_WIDTH}x${E2E_HEIGHT}+0+0")" = 1 ] &&
    [ "$(e2e_pixel "$E2E_TMP/lock.png" 640 400)" = "$LOCK_COLOUR" ]
}
# Keys reach the locker: a typed key brings up its indicator over its colour.
locker_takes_keys() {
  xdotool key a
  vorl_wait_until 3 sh -c "/usr/bin/import -window root '$E2E_TMP/keyed.png' &&
    [ \"\$(/usr/bin/convert '$E2E_TMP/keyed.png' -format %k info:)\" -gt 1 ]"
}
# This X server's lockers: other tests run theirs at the same time.
own_lockers() { e2e_own_processes i3lock "DISPLAY=$DISPLAY"; }
locker_running() { [ -n "$(own_lockers)" ]; }
locker_gone() { ! locker_running; }
# locked WHAT: the locker came, shows and holds the keyboard and the keys.
locked() {
  e2e_check "$1: the locker holds the keyboard" vorl_wait_until 5 e2e_keyboard_grabbed
  e2e_check "$1: the locker is what shows" vorl_wait_until 5 locked_screen
  e2e_check "$1: the keys go to the locker" locker_takes_keys
}
# Ends a locker the test started (it has no password to type).
end_locker() {
  local pid
  for pid in $(own_lockers); do kill "$pid" 2>/dev/null; done
  vorl_wait_until 5 locker_gone || e2e_fail "the locker ends"
}
# ELAPSED: whole seconds since START.
elapsed() { echo $((SECONDS - START)); }

start_saver() {
  e2e_new_settings
  e2e_write_settings 1 ""
  SETTINGS=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
  e2e_park_pointer
  e2e_start_vorl /s
  START=$SECONDS
  e2e_wait_window >/dev/null && vorl_wait_until 5 e2e_saver_has_focus || e2e_fail "$1: the saver shows"
}
# ended_quietly WHAT SECONDS: the run ended with status 0 within that time, its settings untouched.
ended_quietly() {
  e2e_expect_exit "$1: the saver gives way and ends quietly" 0 "$2"
  e2e_equal "$1: its settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$SETTINGS"
}

# The X server's screen saver after 4 s, and xss-lock locking with i3lock then.
xset s 4 0
xss-lock --ignore-sleep -- "${LOCKER[@]}" >"$E2E_TMP/xss-lock.log" 2>&1 &
XSS_PID=$!
what="xset s 4 and xss-lock -- i3lock"
start_saver "$what"
ended_quietly "$what" 12
e2e_check "$what: the lock comes at the server's time, not before" test "$(elapsed)" -ge 3
locked "$what"
end_locker

# logind's lock request during the run (as loginctl lock-session, a suspend, the desktop's lock
# key): xss-lock runs its locker.
xset s off
what="logind's lock request with xss-lock"
start_saver "$what"
e2e_check "$what: the saver runs on with no lock asked for" e2e_holds 2 kill -0 "$VORL_PID"
e2e_logind_lock
ended_quietly "$what" 5
locked "$what"
end_locker
e2e_logind_locked false
kill "$XSS_PID"
wait "$XSS_PID" 2>/dev/null

# The saver as xss-lock's notifier, before the lock: started when the server's saver comes on
# (here a window of the server's: noblank), it is seen over it, and xss-lock's locker comes after
# the server's cycle of 8 s: long enough for a busy machine to show the saver before the locker.
xset s 3 8
xset s noblank
e2e_new_settings
e2e_write_settings 1 ""
SETTINGS=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
e2e_park_pointer
xss-lock --ignore-sleep -n "$VORL_BIN /s" -- "${LOCKER[@]}" >"$E2E_TMP/xss-lock.log" 2>&1 &
XSS_PID=$!
START=$SECONDS
clock_shows() {
  e2e_shot "$E2E_TMP/notifier.png" && read -r w h _ <<<"$(e2e_content_box "$E2E_TMP/notifier.png")" &&
    [ "$w" = 157 ] && [ "$h" = 157 ]
}
what="xss-lock -n 'vorl /s' -- i3lock"
e2e_check "$what: the saver comes with the server's saver and is seen over it" vorl_wait_until 10 clock_shows
e2e_check "$what: the locker comes after the server's cycle" vorl_wait_until 15 locker_running
e2e_check "$what: not before the cycle" test "$(elapsed)" -ge 10
locked "$what"
e2e_equal "$what: the settings are untouched" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$SETTINGS"
# xss-lock first: it would start its locker again at the server's next cycle.
kill "$XSS_PID"
wait "$XSS_PID" 2>/dev/null
end_locker
# xss-lock set the session's LockedHint for its locker; killed, it leaves it set, and a saver
# started over a locked session ends at once.
e2e_logind_locked false
xset s off

# The saver as xss-lock's "locker": xss-lock reports the session locked while its locker runs,
# and the saver never shows over a locked session: it ends, and the server's blank shows.
xset s 3 0
xset s blank
STARTED=$E2E_TMP/locker-started
xss-lock --ignore-sleep -- sh -c "touch '$STARTED'; exec '$VORL_BIN' /s" >"$E2E_TMP/xss-lock.log" 2>&1 &
XSS_PID=$!
no_saver_window() { [ "$(xdotool search --onlyvisible --class vorl 2>/dev/null | wc -l)" = 0 ]; }
what="xss-lock -- vorl /s"
e2e_check "$what: xss-lock starts the saver at the server's time" vorl_wait_until 10 test -e "$STARTED"
e2e_check "$what: the saver does not stay as its locker" vorl_wait_until 5 no_saver_window
e2e_check "$what: nor comes back" e2e_holds 3 no_saver_window
kill "$XSS_PID"
wait "$XSS_PID" 2>/dev/null
e2e_logind_locked false
xset s off

# i3lock on xautolock's own timer (a minute, its shortest), beside a saver run started at once.
# The person was just here: a real move, so that the server's idle time starts again.
xdotool mousemove 300 300
xautolock -time 1 -locker "${LOCKER[*]}" >"$E2E_TMP/xautolock.log" 2>&1 &
AUTOLOCK_PID=$!
what="xautolock -time 1 -locker i3lock"
start_saver "$what"
e2e_check "$what: no locker runs at the start" locker_gone
e2e_check "$what: the locker comes at its time during the run" vorl_wait_until 90 locker_running
e2e_check "$what: after a minute" test "$(elapsed)" -ge 55
ended_quietly "$what" 5
locked "$what"
end_locker
kill "$AUTOLOCK_PID"
wait "$AUTOLOCK_PID" 2>/dev/null

# The desktop's screen-saver service going active (kwin's lock screen says so on X11 too).
what="org.freedesktop.ScreenSaver's ActiveChanged"
start_saver "$what"
gdbus emit --session --object-path /ScreenSaver --signal org.freedesktop.ScreenSaver.ActiveChanged false
e2e_expect_exit "$what: going inactive changes nothing" running 1
gdbus emit --session --object-path /ScreenSaver --signal org.freedesktop.ScreenSaver.ActiveChanged true
ended_quietly "$what" 5

# logind reports the session locked (a locker that took the screen set its LockedHint).
what="logind's LockedHint"
start_saver "$what"
e2e_logind_locked true
ended_quietly "$what" 5
e2e_logind_locked false

# A window that opens during the run takes the focus from openbox; the saver takes it back, so
# typed keys still end the run and reach no other window.
what="a new window during the run"
start_saver "$what"
xev -geometry 300x200+700+400 >"$E2E_TMP/xev.log" 2>&1 &
XEV_PID=$!
vorl_wait_until 5 grep -q MapNotify "$E2E_TMP/xev.log" || e2e_fail "$what: it opens"
e2e_check "$what: the saver keeps the focus" vorl_wait_until 5 e2e_saver_has_focus
xdotool key a
e2e_expect_exit "$what: a typed key ends the run" 0 5
e2e_check "$what: and reaches no other window" sh -c "! grep -q KeyPress '$E2E_TMP/xev.log'"
kill "$XEV_PID"

e2e_finish
