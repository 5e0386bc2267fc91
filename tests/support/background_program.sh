# Sourced by the shell tests: waiting with deadlines, and the program under test running in the
# background with its PID in VORL_PID.

# vorl_wait_until SECONDS COMMAND...: runs the command every 50 ms until it succeeds; fails when
# SECONDS pass first.
vorl_wait_until() {
  local seconds=$1
  shift
  local deadline=$(($(date +%s%N) + seconds * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# vorl_wait_exit SECONDS: waits for the program to end and sets VORL_STATUS to its status, or to
# "running" (and fails) when it has not ended by then. No command substitution around it: a
# subshell cannot wait for the program.
vorl_wait_exit() {
  VORL_STATUS=running
  vorl_wait_until "$1" vorl_program_ended || return 1
  wait "$VORL_PID"
  VORL_STATUS=$?
  VORL_PID=
}
vorl_program_ended() { ! kill -0 "$VORL_PID" 2>/dev/null; }

vorl_stop_program() {
  [ -n "${VORL_PID:-}" ] && kill "$VORL_PID" 2>/dev/null && wait "$VORL_PID" 2>/dev/null
  VORL_PID=
}
