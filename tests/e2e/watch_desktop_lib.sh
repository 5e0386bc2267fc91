# Shared checks of `vorl --watch` on the Wayland desktops (sway, kwin, mutter), sourced after
# lib.sh and the desktop's own helpers by each desktop's test, which defines:
#   watch_input         the person's input: a small pointer movement
#   watch_on_screen     a screenshot shows the saver over the screen
#   watch_hold_start    a program holds idle off as a film player does; watch_hold_stop ends it
# and may set WATCH_EARLY_MS, how much earlier than the wait the compositor's timers may fire.
# The watcher's saver is its child process `vorl /s`; the stand-in logind must run already.
# idle_probe_lib.sh gives the inhibiting client, the helpers fed by pipes and e2e_within.
source "$VORL_SOURCE_DIR/tests/e2e/idle_probe_lib.sh"

WATCH_WAIT=5
WATCH_WAIT_MS=$((WATCH_WAIT * 1000))
WATCH_EARLY_MS=0
WATCH_PID=

watch_saver_pid() { pgrep -P "$WATCH_PID" 2>/dev/null | head -1; }
watch_saver_runs() { [ -n "$(watch_saver_pid)" ]; }
watch_saver_gone() { ! watch_saver_runs; }
watch_ended() { ! kill -0 "$WATCH_PID" 2>/dev/null; }

# Ends the watcher and a saver it started, for a test's exit.
watch_stop() {
  [ -n "$WATCH_PID" ] || return 0
  local saver
  saver=$(watch_saver_pid)
  kill "$WATCH_PID" ${saver:+"$saver"} 2>/dev/null
  wait "$WATCH_PID" 2>/dev/null
  WATCH_PID=
}

# watch_nudge: the person's input, INPUT_BEFORE and INPUT_AFTER the times around it.
watch_nudge() {
  INPUT_BEFORE=$(now_ms)
  watch_input
  INPUT_AFTER=$(now_ms)
}

# watch_comes WHAT FROM TO [SOONEST]: the saver comes the wait after a time between FROM and TO
# (an input, or the end of what held it off), within a second, and not before SOONEST (by default
# the wait after FROM); and it shows over the screen. CAME is when it came.
watch_comes() {
  local what=$1 from=$2 to=$3 soonest=${4:-$(($2 + WATCH_WAIT_MS - WATCH_EARLY_MS))}
  if ! vorl_wait_until $((WATCH_WAIT + 5)) watch_saver_runs; then
    e2e_fail "$what: the saver comes"
    return 1
  fi
  CAME=$(now_ms)
  echo "$what: the saver came $((CAME - from)) ms after"
  e2e_within "$what" "$CAME" "$soonest" $((to + WATCH_WAIT_MS + 1000))
  e2e_check "$what: it shows over the screen" vorl_wait_until 10 watch_on_screen
}

# watch_end_saver WHAT: moves the pointer over the saver until it ends (one that has just come
# may not have the pointer yet); INPUT_BEFORE and INPUT_AFTER are around the last movement.
watch_end_saver() {
  local i
  for i in $(seq 1 25); do
    watch_nudge
    sleep 0.3
    watch_saver_gone && { e2e_ok "$1"; return 0; }
  done
  e2e_fail "$1"
  return 1
}

# watch_held SECONDS WHAT: no saver all that time.
watch_held() { e2e_check "$2" e2e_holds "$1" watch_saver_gone; }

# watch_checks ON: what the watcher must do on the desktop running now, ON naming it.
watch_checks() {
  local on=$1 before after
  watch_nudge
  "$VORL_BIN" --watch "$WATCH_WAIT" >"$E2E_TMP/watch.out" 2>"$E2E_TMP/watch.err" &
  WATCH_PID=$!
  sleep 1
  watch_nudge
  watch_comes "$on: the saver comes the wait after the last input" "$INPUT_BEFORE" "$INPUT_AFTER"
  watch_end_saver "$on: input ends it"
  watch_comes "$on: it comes again the wait after the input that ended it" "$INPUT_BEFORE" "$INPUT_AFTER"
  # Input during the wait starts it again.
  watch_end_saver "$on: input ends it again"
  sleep 3
  watch_nudge
  watch_comes "$on: input in the wait starts the wait again" "$INPUT_BEFORE" "$INPUT_AFTER"

  # A program holding idle off keeps the saver away; its end lets it come: at once where the
  # desktop counts the wait from the last input (mutter), the wait after it where the desktop
  # starts the wait again (sway, kwin).
  watch_end_saver "$on: input ends the saver before a film"
  e2e_check "$on: a player holds idle off" watch_hold_start
  watch_held $((WATCH_WAIT * 2 + 2)) "$on: no saver while it holds idle off"
  before=$(now_ms) && watch_hold_stop && after=$(now_ms)
  watch_comes "$on: the saver comes at most the wait after the player lets go" "$before" "$after" "$before"

  # A locked session keeps it away; the unlock lets it come, at once or the wait after as above
  # (the watcher asks the compositor for a fresh wait).
  watch_end_saver "$on: input ends the saver before a lock"
  e2e_logind_locked true
  watch_held $((WATCH_WAIT * 2 + 2)) "$on: no saver while the session is locked"
  before=$(now_ms) && e2e_logind_locked false && after=$(now_ms)
  watch_comes "$on: the saver comes at most the wait after the unlock" "$before" "$after" "$before"
  watch_end_saver "$on: input ends it after the lock"

  # One watcher a session.
  "$VORL_BIN" --watch "$WATCH_WAIT" >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err" &
  VORL_PID=$!
  e2e_expect_exit "$on: a second watcher ends at once with status 1" 1 3
  e2e_equal "$on: and says why in one line" "$(cat "$E2E_TMP/second.err")" "vorl: a watcher already runs in this session"
  e2e_check "$on: the first watcher runs on" kill -0 "$WATCH_PID"
}

# watch_ends_with ON STOP...: the watcher, waiting, ends when the compositor goes (STOP...).
watch_ends_with() {
  local on=$1 status
  shift
  "$@"
  if vorl_wait_until 5 watch_ended; then
    wait "$WATCH_PID"
    status=$?
    WATCH_PID=
    e2e_equal "$on: the watcher ends when the compositor goes" "$status" 0
  else
    e2e_fail "$on: the watcher ends when the compositor goes"
  fi
  e2e_equal "$on: the watcher printed nothing" "$(cat "$E2E_TMP/watch.out" "$E2E_TMP/watch.err")" ""
}
