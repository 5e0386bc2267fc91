# Shared helpers of the tests of the watcher's idle sources on the Wayland desktops, sourced after
# lib.sh: the probe that shows what a source reports (helpers/idle_probe.cpp), a client holding
# idle off with an inhibitor (helpers/idle_inhibitor.cpp), and the checks every compositor with
# idle notices must pass.

PROBE_RUNS=0
PROBE=
declare -A FED_PIDS FED_INPUTS

now_ms() { date +%s%3N; }

# fed_start NAME READY COMMAND...: runs the command in the background, its input a pipe that the
# test holds open, its output in E2E_TMP/NAME.log; returns once a line of it starts with READY.
# fed_say NAME LINE sends it a line; fed_stop NAME closes its input and waits for it to end.
fed_start() {
  local name=$1 ready=$2 commands=$E2E_TMP/$1.in input
  shift 2
  rm -f "$commands"
  mkfifo "$commands"
  "$@" <"$commands" >"$E2E_TMP/$name.log" 2>&1 &
  FED_PIDS[$name]=$!
  exec {input}>"$commands"
  FED_INPUTS[$name]=$input
  vorl_wait_until 5 grep -q "^$ready" "$E2E_TMP/$name.log"
}
fed_say() { echo "${*:2}" >&"${FED_INPUTS[$1]}"; }
fed_stop() {
  [ -n "${FED_PIDS[$1]:-}" ] || return 0
  eval "exec ${FED_INPUTS[$1]}>&-"
  wait "${FED_PIDS[$1]}" 2>/dev/null
  unset "FED_PIDS[$1]"
}
# Stops every helper still running, for a test's exit.
fed_stop_all() {
  local name
  for name in "${!FED_PIDS[@]}"; do fed_stop "$name"; done
}

# probe_start SOURCE SECONDS: the probe with that source armed with that wait, its report lines
# in PROBE_LOG; returns once it has armed the source. probe COMMAND sends it a command.
probe_start() {
  PROBE_RUNS=$((PROBE_RUNS + 1))
  PROBE=probe$PROBE_RUNS
  PROBE_LOG=$E2E_TMP/$PROBE.log
  fed_start "$PROBE" armed "$VORL_HELPER_DIR/vorl_idle_probe" "$1" "$2"
}
probe() { fed_say "$PROBE" "$@"; }
probe_stop() { [ -z "$PROBE" ] || fed_stop "$PROBE"; }
# The source the probe made: mutter, ext_idle_notifier_v1 or org_kde_kwin_idle.
probe_source() { sed -n 's/^source //p' "$PROBE_LOG"; }
probe_count() { grep -c "^$1 " "$PROBE_LOG"; }
# probe_time KIND N: the time of the Nth line of that kind (armed, idle, resumed, gone).
probe_time() { awk -v kind="$1" -v n="$2" '$1 == kind && ++seen == n { print $2; exit }' "$PROBE_LOG"; }
probe_has() { [ "$(probe_count "$1")" -ge "$2" ]; }
# probe_arm SECONDS: a fresh wait; ARMED is when the probe armed the source.
probe_arm() {
  local n
  n=$(($(probe_count armed) + 1))
  probe arm "$1" && vorl_wait_until 5 probe_has armed "$n" && ARMED=$(probe_time armed "$n")
}

# e2e_within WHAT VALUE LOW HIGH: LOW <= VALUE <= HIGH, all whole numbers.
e2e_within() {
  if [ -n "$2" ] && [ "$2" -ge "$3" ] && [ "$2" -le "$4" ]; then
    e2e_ok "$1"
  else
    e2e_fail "$1: ${2:-nothing} is not within $3 to $4"
  fi
}

# inhibitor_start: a window that holds an idle inhibitor, shown; inhibitor_stop ends it.
inhibitor_start() { fed_start inhibitor ready "$VORL_HELPER_DIR/vorl_idle_inhibitor"; }
inhibitor_stop() { fed_stop inhibitor; }

# idle_notice_checks ON SOURCE INPUT...: what the idle notices must do on the compositor running
# now, ON naming it in the checks, SOURCE the probe's source, INPUT the command that is the
# person's input (a small pointer movement). The wait is 3 s; IDLE_EARLY_MS is how much earlier
# than the wait the compositor's own timers may fire.
IDLE_WAIT=3
IDLE_EARLY_MS=0
idle_notice_checks() {
  local on=$1 source=$2 before after held
  shift 2
  local soonest=$((IDLE_WAIT * 1000 - IDLE_EARLY_MS))
  e2e_check "$on: the probe arms $source" probe_start "$source" "$IDLE_WAIT"
  ARMED=$(probe_time armed 1)
  e2e_check "$on: idle is reported" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 1
  e2e_within "$on: idle comes after the wait, within a second" "$(probe_time idle 1)" \
    $((ARMED + soonest)) $((ARMED + IDLE_WAIT * 1000 + 1000))

  before=$(now_ms) && "$@" && after=$(now_ms)
  e2e_check "$on: input after idle is reported as resumed" vorl_wait_until 3 probe_has resumed 1
  e2e_within "$on: resumed comes with the input" "$(probe_time resumed 1)" "$before" $((after + 1000))

  probe_arm "$IDLE_WAIT"
  e2e_check "$on: a fresh wait after a resume idles again" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 2
  e2e_within "$on: again after the wait" "$(probe_time idle 2)" $((ARMED + soonest)) $((ARMED + IDLE_WAIT * 1000 + 1000))

  # Input during the wait starts it again: idle comes the wait after the last input.
  "$@"
  probe_arm "$IDLE_WAIT"
  sleep 1.5
  before=$(now_ms) && "$@" && after=$(now_ms)
  e2e_check "$on: idle comes after input in the wait" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 3
  e2e_within "$on: the wait after the last input" "$(probe_time idle 3)" $((before + soonest)) \
    $((after + IDLE_WAIT * 1000 + 1000))
  e2e_equal "$on: input in the wait is no resume" "$(probe_count resumed)" 2

  # A window with an idle inhibitor holds idle off, and its end lets idle come.
  e2e_check "$on: a window with an idle inhibitor shows" inhibitor_start
  probe_arm "$IDLE_WAIT"
  held() { ! probe_has idle 4; }
  e2e_check "$on: no idle while the inhibitor is held" e2e_holds $((IDLE_WAIT * 2)) held
  before=$(now_ms) && inhibitor_stop && after=$(now_ms)
  e2e_check "$on: idle comes once the inhibitor is gone" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 4
  e2e_within "$on: at most the wait after the inhibitor's end" "$(probe_time idle 4)" "$before" \
    $((after + IDLE_WAIT * 1000 + 1000))
  echo "$on: idle came $(($(probe_time idle 4) - before)) ms after the inhibitor's end"

  # An inhibitor that comes and goes once idle was reported: a fresh wait still idles after the
  # wait (the notice that was idle need not report again).
  e2e_check "$on: an inhibitor comes once idle was reported" inhibitor_start
  "$@"
  sleep 0.5
  echo "$on: input while an inhibitor is held after idle gave $(($(probe_count resumed) - 2)) resumed"
  inhibitor_stop
  "$@"
  probe_arm "$IDLE_WAIT"
  e2e_check "$on: after it, a fresh wait idles again" vorl_wait_until $((IDLE_WAIT + 3)) probe_has idle 5
  e2e_within "$on: after the wait" "$(probe_time idle 5)" $((ARMED + soonest)) $((ARMED + IDLE_WAIT * 1000 + 1000))
}
