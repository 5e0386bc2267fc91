#!/usr/bin/env bash
# The setup dialog as a user meets it in "vorl /c": a centred window titled "Screen Saver Setup"
# with the previews, "Exit" that saves the clicked option and the typed path, and a close button
# that saves nothing. Without a window manager there is no close button; the test sends the
# window WM_DELETE_WINDOW, the message a window manager sends when its close button is clicked.
# SETUP_SCREENSHOT=file.png keeps a picture of the dialog as first shown.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
# As in a root shell or a CI job: without a runtime folder the toolkit would say so on every run.
unset XDG_RUNTIME_DIR
e2e_start_xvfb

TITLE="Screen Saver Setup"
# The dialog's client size in pixels (5790 x 7575 twips) and where its controls are, as offsets
# of a point inside each from the window's top-left corner.
DIALOG_W=386
DIALOG_H=505
OPTION2_AT="208 184"      # "Lips Clock"
OPTION4_AT="30 417"       # "Custom BMP Logo"
TEXT1_AT="200 448"        # the path box
EXIT_AT="341 409"         # "Exit"

# Sends WM_PROTOCOLS / WM_DELETE_WINDOW to a window, as a window manager's close button does.
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
event.xclient.data[1] = 0  # CurrentTime
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY
}

# A settings file with bytes of its own around records 3 and 4, so that a stray write shows.
write_settings() {
  { e2e_record kept; head -c 50 /dev/zero | tr '\0' '\245'; e2e_record "$1"; e2e_record "$2"; e2e_record tail
    printf 'ABCDEFGHIJKLMNOPQRSTUVWXY'; } >"$XDG_CONFIG_HOME/VORL.INI"
}
settings_hex() { e2e_hex "$XDG_CONFIG_HOME/VORL.INI"; }
# The hex of the file's bytes FROM, COUNT long.
bytes_hex() { od -An -v -tx1 -j "$1" -N "$2" "$XDG_CONFIG_HOME/VORL.INI" | tr -d ' \n'; }
text_hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# Whether the dialog's window shows its previews.
dialog_painted() { /usr/bin/import -window "$WINDOW" "$E2E_TMP/dialog.png" 2>/dev/null && e2e_has_content "$E2E_TMP/dialog.png"; }

# The message boxes of the program: its windows titled like the dialog, other than the dialog.
message_boxes() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$VORL_PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "$TITLE" ] && [ "$id" != "$WINDOW" ] && echo "$id"
  done
}
has_message_box() { [ -n "$(message_boxes)" ]; }
no_message_box() { [ -z "$(message_boxes)" ]; }

# Starts "vorl /c" and waits for the dialog; sets WINDOW, LEFT and TOP.
start_setup() {
  e2e_park_pointer
  e2e_start_vorl /c
  WINDOW=$(e2e_wait_window "$TITLE") || { e2e_fail "the dialog appears"; return 1; }
  vorl_wait_until 5 dialog_painted || e2e_fail "the dialog is drawn"
  read -r LEFT TOP _ _ <<<"$(e2e_geometry "$WINDOW")"
}

# Clicks at an offset "DX DY" from the dialog's top-left corner.
click_at() {
  local dx dy
  read -r dx dy <<<"$1"
  xdotool mousemove $((LEFT + dx)) $((TOP + dy)) click 1
}

# Replaces the path box's text with the typed text.
type_path() {
  click_at "$TEXT1_AT"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 5 -- "$1"
}

# 1. The dialog as it opens: title, place, previews, and no saver window.
e2e_new_settings
write_settings 3 "C:\\old.bmp"
before=$(settings_hex)
start_setup
e2e_equal "the window is titled \"$TITLE\"" "$(xdotool getwindowname "$WINDOW")" "$TITLE"
# The icon a task bar shows for the window: the program's clock, 48 pixels square.
e2e_check "the window carries its icon" grep -q 'Icon (48 x 48)' <<<"$(xprop -id "$WINDOW" _NET_WM_ICON)"
# Centred with its outer size: (1280 - 386) / 2 = 447 and (800 - 505) / 2 = 147.5, rounded half up.
e2e_equal "the dialog is centred on the screen" "$(e2e_geometry "$WINDOW")" "447 148 $DIALOG_W $DIALOG_H"
full=0
for id in $(xdotool search --onlyvisible --pid "$VORL_PID" 2>/dev/null); do
  read -r _ _ w h <<<"$(e2e_geometry "$id")"
  [ "$w" -ge "$E2E_WIDTH" ] && [ "$h" -ge "$E2E_HEIGHT" ] && full=$((full + 1))
done
e2e_equal "no full-screen saver window appears" "$full" 0
/usr/bin/import -window "$WINDOW" "$E2E_TMP/dialog.png"
[ -n "${SETUP_SCREENSHOT:-}" ] && cp "$E2E_TMP/dialog.png" "$SETUP_SCREENSHOT"
e2e_equal "the window's background is black" "$(e2e_pixel "$E2E_TMP/dialog.png" 380 495)" "0 0 0"
e2e_equal "the face preview shows its white ring" "$(e2e_pixel "$E2E_TMP/dialog.png" 82 8)" "255 255 255"
/usr/bin/convert "$E2E_TMP/dialog.png" -crop 352x175+17+204 +repage "$E2E_TMP/logo.png"
read -r w h _ _ <<<"$(e2e_content_box "$E2E_TMP/logo.png")"
e2e_check "the logo preview shows a picture across its frame" test "${w:-0}" -gt 300
e2e_equal "opening writes nothing" "$(settings_hex)" "$before"

# 2. Click "Lips Clock", type a path with trailing spaces, click "Exit".
click_at "$OPTION2_AT"
type_path "/tmp/lips day.bmp   "
click_at "$EXIT_AT"
e2e_expect_exit "\"Exit\" ends the program with status 0" 0 5
e2e_expect_quiet "a dialog run that works prints nothing"
e2e_equal "record 3 holds \"2\"" "$(bytes_hex 100 3)" "010032"
e2e_equal "record 4 holds the typed path with its spaces" "$(bytes_hex 150 22)" "1400$(text_hex "/tmp/lips day.bmp   ")"
e2e_equal "records 1 and 2 are untouched" "$(bytes_hex 0 100)" "${before:0:200}"
e2e_equal "the records after record 4 are untouched" "$(bytes_hex 200 75)" "${before:400}"

# 3. Changes, then the close button: nothing is written.
e2e_new_settings
write_settings 1 "old.bmp"
before=$(settings_hex)
start_setup
click_at "$OPTION4_AT"
type_path "/tmp/new.bmp"
close_window "$WINDOW"
e2e_expect_exit "the close button ends the program with status 0" 0 5
e2e_equal "the close button writes nothing" "$(settings_hex)" "$before"

# 4. No settings file: an empty one is made, and closing leaves it empty.
e2e_new_settings
start_setup
e2e_equal "opening makes an empty settings file" "$(stat -c %s "$XDG_CONFIG_HOME/VORL.INI" 2>/dev/null)" 0
close_window "$WINDOW"
e2e_expect_exit "closing ends with status 0" 0 5
e2e_equal "closing leaves the file empty" "$(stat -c %s "$XDG_CONFIG_HOME/VORL.INI")" 0

# 5. A path too long to store: nothing is written, a message says why, the dialog stays.
e2e_new_settings
write_settings 3 "old.bmp"
before=$(settings_hex)
start_setup
click_at "$OPTION2_AT"
type_path "/tmp/a-picture-path-that-is-far-too-long-to-store.bmp"
click_at "$EXIT_AT"
e2e_check "a message box appears beside the dialog" vorl_wait_until 5 has_message_box
titled=($(message_boxes))
e2e_equal "one message box" "${#titled[@]}" 1
e2e_equal "a path too long to store writes nothing" "$(settings_hex)" "$before"
e2e_expect_exit "the program goes on" running 1
# Dismissed, the box leaves the dialog as it was; a shorter path then saves.
[ "${#titled[@]}" -ge 1 ] && close_window "${titled[0]}"
e2e_check "the message box goes" vorl_wait_until 5 no_message_box
type_path "/tmp/short.bmp"
click_at "$EXIT_AT"
e2e_expect_exit "after the message a storable path saves and ends with status 0" 0 5
e2e_equal "the option clicked before the message is saved" "$(bytes_hex 100 3)" "010032"
e2e_equal "the shorter path is saved" "$(bytes_hex 150 16)" "0e00$(text_hex "/tmp/short.bmp")"

# 6. A settings file that cannot be written when "Exit" is clicked: an error box, status 1.
e2e_new_settings
write_settings 1 "old.bmp"
start_setup
rm "$XDG_CONFIG_HOME/VORL.INI"
mkdir "$XDG_CONFIG_HOME/VORL.INI"
click_at "$EXIT_AT"
box=$(e2e_wait_window Vorl) || e2e_fail "the error box appears"
[ -n "$box" ] && close_window "$box"
e2e_expect_exit "a failed save ends with status 1" 1 5
e2e_check "the error names the settings file" grep -q "VORL.INI" "$E2E_TMP/stderr"

e2e_finish
