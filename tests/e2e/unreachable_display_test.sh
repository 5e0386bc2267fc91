#!/usr/bin/env bash
# A display named but not reachable: /s and /c say so in one line that names it and end with
# status 1, with no core dump. The check follows the toolkit's own choice: a reachable display
# after an unreachable one, or the offscreen platform, still runs. A Wayland socket that takes
# the connection and never answers (stopped, another program's, garbage) is named within the
# 3 s wait, then passed by for a working X display; with no runtime folder a run that works says
# nothing.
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

# A Wayland socket that takes the connection and then answers nothing (a stopped compositor),
# closes it at once, or sends garbage: served by a small program of the test's own until the end.
serve_socket() {
  python3 - "$1" "$2" <<'PY' &
import os, socket, sys
path, kind = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX)
server.bind(path)
server.listen(16)
held = []
while True:
    connection, _ = server.accept()
    if kind == "closing":
        connection.close()
    elif kind == "garbage":
        connection.sendall(os.urandom(4096))
        held.append(connection)
    else:
        held.append(connection)
PY
  SERVERS="${SERVERS:-} $!"
  vorl_wait_until 5 test -S "$1"
}
trap 'for pid in ${SERVERS:-}; do kill "$pid" 2>/dev/null; done; rm -f "/tmp/.X11-unix/X$DEAD_X"; e2e_cleanup' EXIT
for kind in silent closing garbage; do serve_socket "$E2E_TMP/wayland-$kind" "$kind"; done

# Alone, each ends the run within the wait for an answer (3 s) with the program's own line.
for kind in silent closing garbage; do
  started=$SECONDS
  expect_refusal "a $kind Wayland socket" \
    "vorl: the Wayland display \"$E2E_TMP/wayland-$kind\" did not answer within 3 seconds" \
    WAYLAND_DISPLAY="$E2E_TMP/wayland-$kind"
  e2e_check "a $kind Wayland socket: both runs ended within the wait" test $((SECONDS - started)) -le 9
done

# expect_on_x LABEL SOCKET: a Wayland display that does not answer before a working X display:
# the line that names it, then the saver on the X display.
expect_on_x() {
  e2e_new_settings
  e2e_write_settings 1 ""
  env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY="$2" XDG_RUNTIME_DIR="$E2E_TMP" "$VORL_BIN" /s \
    >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  VORL_PID=$!
  e2e_check "$1: the saver's window shows on the X display within the wait" \
    vorl_wait_until 6 sh -c "xdotool search --onlyvisible --pid $VORL_PID | grep -q ."
  e2e_equal "$1: one line names the display" "$(cat "$E2E_TMP/stderr")" \
    "vorl: the Wayland display \"$2\" did not answer within 3 seconds; showing on the X display \"$DISPLAY\" instead"
  xdotool key a
  e2e_expect_exit "$1: a typed key ends the run" 0 5
}

e2e_start_xvfb
# The toolkit tries the Wayland display, fails and goes on to the X display, which it reaches.
expect_running "an unreachable Wayland display before a reachable X display" WAYLAND_DISPLAY=wayland-77
expect_running "the offscreen platform with an unreachable X display" QT_QPA_PLATFORM=offscreen DISPLAY=:1199
for kind in silent closing garbage; do expect_on_x "a $kind Wayland socket" "$E2E_TMP/wayland-$kind"; done
# Another program's socket: the X server's own.
expect_on_x "the X server's socket as the Wayland display" "/tmp/.X11-unix/X${DISPLAY#:}"

# No runtime folder, a Wayland display named, a working X display: a run that works says nothing.
e2e_new_settings
e2e_write_settings 1 ""
env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY=wayland-0 "$VORL_BIN" /s \
  >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
VORL_PID=$!
e2e_check "no runtime folder: the saver's window shows" \
  vorl_wait_until 5 sh -c "xdotool search --onlyvisible --pid $VORL_PID | grep -q ."
sleep 1
xdotool key a
e2e_expect_exit "no runtime folder: a typed key ends the run" 0 5
e2e_expect_quiet "no runtime folder: the run prints nothing"

e2e_finish
