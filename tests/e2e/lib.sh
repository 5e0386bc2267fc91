# Shared helpers of the end-to-end tests: a private X server, the real program, screenshots and
# pixels. Sourced by each test script; ctest gives VORL_BIN and VORL_SOURCE_DIR.
set -u

: "${VORL_BIN:?VORL_BIN must name the program}"
: "${VORL_SOURCE_DIR:?VORL_SOURCE_DIR must name the source folder}"
source "$VORL_SOURCE_DIR/scripts/xvfb.sh"
source "$VORL_SOURCE_DIR/tests/support/background_program.sh"

E2E_WIDTH=1280
E2E_HEIGHT=800
E2E_FAILED=0
E2E_PASSED=0
E2E_TMP=$(mktemp -d)
VORL_PID=
E2E_SERVICE_PIDS=() # buses and services a test started, stopped at its end

e2e_cleanup() {
  [ -n "${VORL_PID:-}" ] && kill "$VORL_PID" 2>/dev/null
  local pid
  for pid in "${E2E_SERVICE_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  vorl_stop_xvfb
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_start_xvfb() { vorl_start_xvfb "${E2E_WIDTH}x${E2E_HEIGHT}x24" || exit 1; }

# A settings folder of the test's own; prints its path and exports XDG_CONFIG_HOME.
e2e_new_settings() {
  XDG_CONFIG_HOME=$(mktemp -d "$E2E_TMP/config.XXXXXX")
  export XDG_CONFIG_HOME
}

e2e_ok() { E2E_PASSED=$((E2E_PASSED + 1)); echo "ok: $1"; }
e2e_fail() { E2E_FAILED=$((E2E_FAILED + 1)); echo "FAILED: $1"; }
# e2e_check DESCRIPTION COMMAND...: passes when the command succeeds.
e2e_check() {
  local what=$1
  shift
  if "$@"; then e2e_ok "$what"; else e2e_fail "$what"; fi
}
e2e_equal() { if [ "$2" = "$3" ]; then e2e_ok "$1"; else e2e_fail "$1: expected '$3', got '$2'"; fi; }
e2e_finish() {
  echo "$E2E_PASSED passed, $E2E_FAILED failed"
  [ "$E2E_FAILED" -eq 0 ]
}

# Starts the program in the background with the given arguments; VORL_PID holds its PID.
e2e_start_vorl() {
  "$VORL_BIN" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
  VORL_PID=$!
}

# A run that works prints nothing, neither the program nor the toolkit: checks what the last run
# started by e2e_start_vorl wrote, and shows it when there is something.
e2e_expect_quiet() {
  if [ -s "$E2E_TMP/stdout" ] || [ -s "$E2E_TMP/stderr" ]; then
    e2e_fail "$1: it printed: $(cat "$E2E_TMP/stdout" "$E2E_TMP/stderr" | head -c 600)"
  else
    e2e_ok "$1"
  fi
}

# e2e_expect_exit DESCRIPTION STATUS|running SECONDS
e2e_expect_exit() {
  vorl_wait_exit "$3"
  e2e_equal "$1" "$VORL_STATUS" "$2"
}

# Waits up to 10 s for a visible window of the program; prints its id.
e2e_wait_window() {
  local name=${1:-} i id
  for i in $(seq 1 100); do
    if [ -n "$name" ]; then
      id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -1)
    else
      id=$(xdotool search --onlyvisible --pid "$VORL_PID" 2>/dev/null | head -1)
    fi
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Whether some client holds the keyboard grab: then no other client can take it.
e2e_keyboard_grabbed() {
  python3 - <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
x.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
GRAB_SUCCESS, GRAB_MODE_ASYNC = 0, 1
status = x.XGrabKeyboard(display, x.XDefaultRootWindow(display), 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0)
if status == GRAB_SUCCESS:
    x.XUngrabKeyboard(display, 0)
x.XCloseDisplay(display)
sys.exit(0 if status != GRAB_SUCCESS else 1)
PY
}

e2e_keyboard_free() { ! e2e_keyboard_grabbed; }

# Whether a window of the saver's has the keyboard's focus.
e2e_saver_has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) && xdotool search --pid "$VORL_PID" 2>/dev/null | grep -qx "$focus"
}

# Geometry of a window as "X Y W H".
e2e_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# The geometries of the program's visible windows, one "X Y W H" a line, sorted.
e2e_program_windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$VORL_PID" 2>/dev/null); do e2e_geometry "$id"; done | sort
}

# e2e_covered_by_windows "X Y W H"...: the program shows exactly these windows, one per monitor.
e2e_covered_by_windows() {
  [ "$(e2e_program_windows)" = "$(printf '%s\n' "$@" | sort)" ]
}

e2e_shot() { /usr/bin/import -window root "$1"; }

# e2e_shot_until SECONDS FILE TEST...: takes screenshots into FILE until "TEST... FILE" passes.
e2e_shot_until() {
  local seconds=$1 file=$2
  shift 2
  vorl_wait_until "$seconds" e2e_shot_passes "$file" "$@"
}
e2e_shot_passes() {
  local file=$1
  shift
  e2e_shot "$file" && "$@" "$file"
}

# Whether a picture shows anything but black.
e2e_has_content() { [ "$(e2e_content_box "$1")" != none ]; }

# The pixel at X Y of a picture as "R G B".
e2e_pixel() {
  /usr/bin/convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | tail -1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

# The bounding box of everything not black, as "W H X Y", or "none".
e2e_content_box() {
  local box
  box=$(/usr/bin/convert "$1" -bordercolor black -border 1 -fuzz 0 -trim -format '%w %h %X %Y' info: 2>/dev/null)
  # A picture with nothing but black trims to a 1x1 remnant.
  case "$box" in
    "1 1 "*) echo none ;;
    *) read -r w h x y <<<"$box"; echo "$w $h $((x - 1)) $((y - 1))" ;;
  esac
}

# e2e_colours PICTURE WxH+X+Y: the number of distinct colours in that part of the picture.
e2e_colours() { /usr/bin/convert "$1" -crop "$2" +repage -format %k info:; }

# e2e_fine_detail PICTURE "W H X Y": how many pixels of that box of the picture differ from the
# box scaled down by half and up again: none for a picture merely scaled up, many for one drawn
# at device resolution.
e2e_fine_detail() {
  local w h x y
  read -r w h x y <<<"$2"
  /usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/crop.png"
  /usr/bin/convert "$E2E_TMP/crop.png" -sample 50% -sample "${w}x${h}!" "$E2E_TMP/coarse.png"
  /usr/bin/compare -metric AE "$E2E_TMP/crop.png" "$E2E_TMP/coarse.png" null: 2>&1 | cut -d' ' -f1
}

# One 50-byte record holding an ASCII text.
e2e_record() {
  local n=${#1}
  printf "\\x$(printf %02x "$n")\\x00"
  printf '%s' "$1"
  head -c $((48 - n)) /dev/zero
}

# A settings file's bytes: e2e_settings MODE [PICTURE] (records 1 and 2 empty; no record 4
# without a picture argument).
e2e_settings() {
  head -c 100 /dev/zero
  e2e_record "$1"
  [ $# -lt 2 ] || e2e_record "$2"
}

# Writes a settings file: e2e_write_settings MODE PICTURE.
e2e_write_settings() { e2e_settings "$1" "$2" >"$XDG_CONFIG_HOME/VORL.INI"; }

# The file's bytes as hex.
e2e_hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }

# A settings file's bytes as hex: e2e_settings_hex MODE [PICTURE].
e2e_settings_hex() { e2e_settings "$@" | od -An -v -tx1 | tr -d ' \n'; }

# Puts the pointer in the bottom-right corner, which no display ever reaches.
e2e_park_pointer() { xdotool mousemove $((E2E_WIDTH - 1)) $((E2E_HEIGHT - 1)); }

# RandR monitors held by a helper for the rest of the test (the server forgets them when their
# client goes). e2e_monitor "set NAME WxH+X+Y [primary]" | "del NAME" fails when refused.
e2e_hold_monitors() {
  coproc MONITORS { "$VORL_HELPER_DIR/vorl_hold_monitors"; }
}
e2e_monitor() {
  local answer
  echo "$1" >&"${MONITORS[1]}"
  read -r -t 5 answer <&"${MONITORS[0]}" && [ "$answer" = ok ]
}

# e2e_holds SECONDS COMMAND...: the command succeeds on every try for the whole time.
e2e_holds() {
  local seconds=$1 end
  shift
  end=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" || return 1
    sleep 0.2
  done
}

# A window standing in for a screen-saver daemon's, WIDTH x HEIGHT at the top-left corner and
# grey; sets HOST_WINDOW to its id. It lives until e2e_drop_host_window or the test's end.
e2e_host_window() {
  coproc HOST { "$VORL_HELPER_DIR/vorl_stand_in_window" "$1" "$2"; }
  read -r -t 5 HOST_WINDOW <&"${HOST[0]}"
}
e2e_drop_host_window() {
  local pid=$HOST_PID
  eval "exec ${HOST[1]}>&-"
  wait "$pid" 2>/dev/null
}

# Whether the pointer shows nothing where it is now: every pixel of the cursor the server draws
# (XFixes' cursor image) is transparent.
e2e_pointer_invisible() {
  python3 - <<'PY'
import ctypes, sys
class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]
x = ctypes.cdll.LoadLibrary("libX11.so.6")
fixes = ctypes.cdll.LoadLibrary("libXfixes.so.3")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
fixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
image = fixes.XFixesGetCursorImage(display)
if not image:
    sys.exit(2)
c = image.contents
visible = any((c.pixels[i] >> 24) & 0xFF for i in range(c.width * c.height))
sys.exit(1 if visible else 0)
PY
}

# e2e_stand_in_logind: a private system bus (DBUS_SYSTEM_BUS_ADDRESS, exported) with a stand-in
# for logind on it (tests/e2e/helpers/stand_in_logind.py: one session, whatever process asks).
e2e_stand_in_logind() {
  local bus=$E2E_TMP/system_bus
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$bus
  dbus-daemon --session --address="$DBUS_SYSTEM_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>&1 &
  E2E_SERVICE_PIDS+=($!)
  vorl_wait_until 5 test -S "$bus" || return 1
  /usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/stand_in_logind.py" >"$E2E_TMP/logind.log" 2>&1 &
  E2E_SERVICE_PIDS+=($!)
  vorl_wait_until 5 grep -q ready "$E2E_TMP/logind.log"
}

# What a locker and logind do for a lock: e2e_logind_lock asks for one (as `loginctl
# lock-session` does: the session's Lock signal), e2e_logind_locked true|false reports the lock
# (LockedHint, as a locker that took the screen sets it).
e2e_logind_lock() {
  dbus-send --system --print-reply --dest=org.freedesktop.login1 /org/freedesktop/login1/session/_31 \
    org.freedesktop.login1.Session.Lock >/dev/null
}
e2e_logind_locked() {
  dbus-send --system --print-reply --dest=org.freedesktop.login1 /org/freedesktop/login1/session/_31 \
    org.freedesktop.login1.Session.SetLockedHint "boolean:$1" >/dev/null
}

# The X server's screen saver (MIT-SCREEN-SAVER): e2e_server_saver_on passes while it is on,
# e2e_server_idle_ms prints the server's idle time.
e2e_server_saver_on() { [ "$(/usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/server_saver.py" | cut -d' ' -f1)" = 1 ]; }
e2e_server_idle_ms() { /usr/bin/python3 "$VORL_SOURCE_DIR/tests/e2e/helpers/server_saver.py" | cut -d' ' -f2; }

# e2e_own_processes NAME VARIABLE=VALUE: the processes of that name started with that variable
# (the test's DISPLAY, its XDG_RUNTIME_DIR), so that a test finds and ends its own lockers and
# never those of another test running at the same time.
e2e_own_processes() {
  local pid
  for pid in $(pgrep -x "$1"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "$2" && echo "$pid"
  done
}
