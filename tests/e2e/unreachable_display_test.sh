#!/usr/bin/env bash
# A display named but not reachable: /s and /c say so in one line that names it and end with
# status 1, with no core dump. The check follows the toolkit's own choice: a reachable display
# after an unreachable one, or the offscreen platform, still runs.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"

# A dead X socket (its server gone, the socket left behind) on a display number no test uses,
# and a dead Wayland socket in a folder of the test's own.
DEAD_X=1198
mkdir -p -m 1777 /tmp/.X11-unix
python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "/tmp/.X11-unix/X$DEAD_X"
trap 'rm -f "/tmp/.X11-unix/X$DEAD_X"; e2e_cleanup' EXIT
python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$E2E_TMP/wayland-dead"

# expect_refusal LABEL EXPECTED-LINE VARIABLE=VALUE...: both switches, the environment cleared of
# every display but the ones given.
expect_refusal() {
  local label=$1 expected=$2
  shift 2
  local switch run status
  for switch in /s /c; do
    e2e_new_settings
    run=$(mktemp -d "$E2E_TMP/run.XXXXXX")
    (
      cd "$run" && ulimit -c unlimited &&
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET \
          XDG_RUNTIME_DIR="$E2E_TMP" "$@" timeout 10 "$VORL_BIN" "$switch" >"$run/out" 2>"$run/err"
    )
    status=$?
    e2e_equal "$label, $switch: status" "$status" 1
    e2e_equal "$label, $switch: one line on standard error, naming the display" "$(cat "$run/err")" "$expected"
    e2e_equal "$label, $switch: nothing on standard output" "$(cat "$run/out")" ""
    e2e_check "$label, $switch: no core file" test -z "$(find "$run" -name 'core*')"
    e2e_check "$label, $switch: no settings file" test ! -e "$XDG_CONFIG_HOME/VORL.INI"
  done
}

expect_refusal "no server on :1199" 'vorl: cannot connect to the X display ":1199"' DISPLAY=:1199
expect_refusal "a dead X socket" "vorl: cannot connect to the X display \":$DEAD_X\"" DISPLAY=:$DEAD_X
expect_refusal "garbage" 'vorl: cannot connect to the X display "garbage"' DISPLAY=garbage
expect_refusal "no server on localhost:1199" 'vorl: cannot connect to the X display "localhost:1199"' \
  DISPLAY=localhost:1199
expect_refusal "a dead Wayland socket" "vorl: cannot connect to the Wayland display \"$E2E_TMP/wayland-dead\"" \
  WAYLAND_DISPLAY="$E2E_TMP/wayland-dead"
expect_refusal "no Wayland compositor" 'vorl: cannot connect to the Wayland display "wayland-77"' \
  WAYLAND_DISPLAY=wayland-77
expect_refusal "neither display" \
  'vorl: cannot connect to the Wayland display "wayland-77" or to the X display ":1199"' \
  WAYLAND_DISPLAY=wayland-77 DISPLAY=:1199
# The session type alone makes the toolkit try Wayland's default display first.
expect_refusal "a Wayland session without a compositor" \
  'vorl: cannot connect to the Wayland display "wayland-0" or to the X display ":1199"' \
  XDG_SESSION_TYPE=wayland DISPLAY=:1199

# expect_running LABEL VARIABLE=VALUE...: the saver starts and runs.
expect_running() {
  local label=$1
  shift
  e2e_new_settings
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" XDG_RUNTIME_DIR="$E2E_TMP" "$VORL_BIN" /s \
    >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  VORL_PID=$!
  e2e_expect_exit "$label: the saver runs" running 2
  e2e_check "$label: it says nothing of connecting" sh -c "! grep -q 'cannot connect' '$E2E_TMP/stderr'"
  vorl_stop_program
}

e2e_start_xvfb
# The toolkit tries the Wayland display, fails and goes on to the X display, which it reaches.
expect_running "an unreachable Wayland display before a reachable X display" WAYLAND_DISPLAY=wayland-77
expect_running "the offscreen platform with an unreachable X display" QT_QPA_PLATFORM=offscreen DISPLAY=:1199

e2e_finish
