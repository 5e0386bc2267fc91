# Shared helpers of the tests under the desktops' own compositors, GNOME's mutter and KDE's kwin,
# sourced after lib.sh: a runtime folder and a session bus of the test's own, the compositor
# headless with one or more outputs of 1280 x 800 side by side, a driver that is the person at the
# desk (pointer, keys, and screenshots with the pointer drawn in), and terminals.

DESK_DIR=$VORL_SOURCE_DIR/tests/e2e/desktops
DESK_W=1280
DESK_H=800
DESK_PIDS=()    # what the current desktop runs, stopped last first
DESK_OUTPUTS=() # each output's place, WxH+X+Y
DESK_KIND=

for tool in dbus-daemon weston-terminal gst-launch-1.0 /usr/bin/python3; do
  command -v "$tool" >/dev/null || { e2e_fail "$tool is installed"; e2e_finish; exit; }
done

# desk_session: a runtime folder (mode 0700) and a session bus for one desktop, and the
# compositor's own home and settings folders, apart from the settings folder of each saver run.
desk_session() {
  DESK_HOME=$(mktemp -d "$E2E_TMP/desk.XXXXXX")
  export XDG_RUNTIME_DIR=$DESK_HOME/runtime
  mkdir -p "$DESK_HOME/config" "$DESK_HOME/home"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset DISPLAY WAYLAND_DISPLAY
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >/dev/null 2>"$DESK_HOME/bus.log" &
  DESK_PIDS+=($!)
  vorl_wait_until 5 test -S "$XDG_RUNTIME_DIR/bus"
}

# desk_run NAME COMMAND...: runs a part of the desktop in the background with the desktop's home
# and settings, its output in NAME.log.
desk_run() {
  local name=$1
  shift
  HOME=$DESK_HOME/home XDG_CONFIG_HOME=$DESK_HOME/config "$@" >"$DESK_HOME/$name.log" 2>&1 &
  DESK_PIDS+=($!)
}

desk_outputs() {
  local i
  DESK_OUTPUTS=()
  for i in $(seq 0 $(($1 - 1))); do DESK_OUTPUTS+=("${DESK_W}x${DESK_H}+$((i * DESK_W))+0"); done
}

# desk_start_mutter OUTPUTS: mutter headless with that many virtual monitors, with PipeWire for
# its screen casts, no X server.
desk_start_mutter() {
  local monitors=() i
  DESK_KIND=mutter
  desk_outputs "$1"
  for i in $(seq 1 "$1"); do monitors+=(--virtual-monitor "${DESK_W}x${DESK_H}"); done
  desk_session || return 1
  desk_run pipewire pipewire
  desk_run wireplumber wireplumber
  vorl_wait_until 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || return 1
  export WAYLAND_DISPLAY=vorl-mutter
  desk_run mutter mutter --headless --wayland --no-x11 --wayland-display "$WAYLAND_DISPLAY" "${monitors[@]}"
  vorl_wait_until 15 desk_has_name org.gnome.Mutter.RemoteDesktop && test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
}

# desk_start_kwin OUTPUTS [locking]: kwin on its virtual backend with that many outputs, no
# X server, input and screenshots allowed to every client. Its lock screen is off, or with
# "locking" on and locking the screen after a minute without input, the shortest it allows.
desk_start_kwin() {
  local lock=--no-lockscreen
  DESK_KIND=kwin
  desk_outputs "$1"
  desk_session || return 1
  if [ "${2:-}" = locking ]; then
    lock=
    printf '[Daemon]\nAutolock=true\nTimeout=1\nLockGrace=0\n' >"$DESK_HOME/config/kscreenlockerrc"
  fi
  # The installed binary carries a file capability, which a container refuses to exec as root;
  # a copy has none.
  cp "$(command -v kwin_wayland)" "$DESK_HOME/kwin_wayland" || return 1
  export WAYLAND_DISPLAY=vorl-kwin
  KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 desk_run kwin \
    "$DESK_HOME/kwin_wayland" --virtual --width "$DESK_W" --height "$DESK_H" --output-count "$1" \
    --socket "$WAYLAND_DISPLAY" $lock
  vorl_wait_until 15 desk_has_name org.kde.KWin.ScreenShot2 && test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
}
# kwin's lock screen has taken the screen.
desk_kwin_locked() {
  gdbus call --session -d org.freedesktop.ScreenSaver -o /ScreenSaver -m org.freedesktop.ScreenSaver.GetActive \
    2>/dev/null | grep -q true
}

desk_has_name() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# desk_stop: ends the saver, the driver and everything the desktop runs, the last started first.
desk_stop() {
  local i
  vorl_stop_program
  if [ -n "${DESK_PID:-}" ]; then
    eval "exec ${DESK[1]}>&-"
    wait "$DESK_PID" 2>/dev/null
  fi
  DESK_PID=
  for ((i = ${#DESK_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${DESK_PIDS[i]}" 2>/dev/null
    wait "${DESK_PIDS[i]}" 2>/dev/null
  done
  DESK_PIDS=()
}
trap 'desk_stop; e2e_cleanup' EXIT

# desk_driver: the person at the desk, driven by desk COMMAND (see desk_commands.py).
desk_driver() {
  local answer
  if [ "$DESK_KIND" = mutter ]; then
    local connectors=() i
    for i in $(seq 0 $((${#DESK_OUTPUTS[@]} - 1))); do connectors+=("Meta-$i"); done
    coproc DESK { /usr/bin/python3 "$DESK_DIR/mutter_driver.py" "${connectors[@]}" 2>>"$DESK_HOME/driver.log"; }
  else
    coproc DESK {
      /usr/bin/python3 "$DESK_DIR/kwin_driver.py" "$VORL_HELPER_DIR/desktops/vorl_fake_input" "${DESK_OUTPUTS[@]}" \
        2>>"$DESK_HOME/driver.log"
    }
  fi
  read -r -t 20 answer <&"${DESK[0]}" && [ "$answer" = ready ]
}
desk() {
  local answer
  echo "$*" >&"${DESK[1]}" && read -r -t 20 answer <&"${DESK[0]}" || return 1
  [ "$answer" = ok ] || { echo "desk $*: $answer" >&2; return 1; }
}

# The desktop place X, Y of output N's pixel OX, OY.
desk_place() {
  local geometry=${DESK_OUTPUTS[$1]} x y
  x=${geometry#*+}
  y=${x#*+}
  x=${x%%+*}
  echo $((x + $2)) $((y + $3))
}
desk_last() { echo $((${#DESK_OUTPUTS[@]} - 1)); }

# desk_shot N: SHOT is a screenshot of output N, the pointer drawn in.
desk_shot() {
  SHOT=$DESK_HOME/output$1.png
  rm -f "$SHOT"
  desk shot "$1" "$SHOT" && [ -s "$SHOT" ]
}

# Pixels of a screenshot: how many are black, and how many colours there are in a part of it.
desk_black_pixels() {
  /usr/bin/convert "$1" -threshold 0 -negate -format '%[fx:mean] %w %h' info: | awk '{ printf "%d\n", $1 * $2 * $3 + 0.5 }'
}

# Output N shows nothing but black.
desk_black() {
  desk_shot "$1" && [ "$(e2e_colours "$SHOT" "${DESK_W}x${DESK_H}+0+0")" = 1 ] &&
    [ "$(e2e_pixel "$SHOT" 0 0)" = "0 0 0" ]
}
# Every output is black.
desk_all_black() {
  local i
  for i in $(seq 0 "$(desk_last)"); do desk_black "$i" || return 1; done
}
# The first output shows the clock's face on black and nothing else, every other output only
# black; BOX is the face's box on the first output.
desk_covered_with_clock() {
  local i w h
  desk_shot 0 || return 1
  BOX=$(e2e_content_box "$SHOT")
  read -r w h _ <<<"$BOX"
  [ "$w" = 157 ] && [ "$h" = 157 ] || return 1
  for i in $(seq 1 "$(desk_last)"); do desk_black "$i" || return 1; done
}
desk_clock_moved() { desk_covered_with_clock && [ "$BOX" != "$1" ]; }

# A terminal window shows on output N: its black text area of some 740 x 400 pixels with its
# light frame around, whatever the desktop's background (kwin's is black, mutter's is not).
desk_window_on() {
  desk_shot "$1" || return 1
  local black
  black=$(desk_black_pixels "$SHOT")
  [ "$black" -gt 100000 ] && [ $((DESK_W * DESK_H - black)) -gt 10000 ]
}

# The pointer is drawn at X, Y of output N: the square around it differs from the same square
# once the pointer is elsewhere.
desk_pointer_drawn() {
  local n=$1 x=$2 y=$3 square="40x40+$(($2 - 4))+$(($3 - 4))" differing
  desk to $(desk_place "$n" "$x" "$y") && desk_shot "$n" || return 1
  /usr/bin/convert "$SHOT" -crop "$square" +repage "$DESK_HOME/with-pointer.png"
  desk to $(desk_place "$n" $((x - 300)) $((y - 300))) && desk_shot "$n" || return 1
  /usr/bin/convert "$SHOT" -crop "$square" +repage "$DESK_HOME/without-pointer.png"
  differing=$(/usr/bin/compare -metric AE "$DESK_HOME/with-pointer.png" "$DESK_HOME/without-pointer.png" null: 2>&1)
  desk to $(desk_place "$n" "$x" "$y") && [ "${differing%%.*}" -gt 20 ]
}
# Nothing but black in the square where the pointer is, at X, Y of output N.
desk_no_pointer_at() {
  desk_shot "$1" && [ "$(e2e_colours "$SHOT" "40x40+$(($2 - 4))+$(($3 - 4))")" = 1 ] &&
    [ "$(e2e_pixel "$SHOT" "$2" "$3")" = "0 0 0" ]
}

# desk_terminal NAME: a terminal titled NAME whose shell runs in DESK_HOME/home/NAME; returns
# once its shell has started. Commands typed into it leave their files there.
desk_terminal() {
  local folder=$DESK_HOME/home/$1
  mkdir -p "$folder"
  printf '#!/bin/sh\nprintf "\\033]0;%s\\007"\ntouch started\nexec /bin/sh\n' "$1" >"$folder/shell"
  chmod +x "$folder/shell"
  (cd "$folder" && HOME=$DESK_HOME/home XDG_CONFIG_HOME=$DESK_HOME/config exec weston-terminal --shell="$folder/shell") \
    >"$DESK_HOME/terminal-$1.log" 2>&1 &
  DESK_PIDS+=($!)
  vorl_wait_until 10 test -e "$folder/started"
}
desk_typed() { test -e "$DESK_HOME/home/$1/typed"; }
# Types a command into whatever has the keyboard that leaves a file "typed" where it runs.
desk_type_command() { desk type "touch typed" && desk key Return; }
# The terminal has the keyboard: a command typed runs there.
desk_terminal_has_keyboard() {
  rm -f "$DESK_HOME/home/$1/typed"
  desk_type_command && vorl_wait_until 5 desk_typed "$1" && rm -f "$DESK_HOME/home/$1/typed"
}
# desk_focus_terminal N NAME: a click in the middle of output N, where the terminal NAME opened,
# gives it the keyboard.
desk_focus_terminal() {
  desk to $(desk_place "$1" $((DESK_W / 2)) $((DESK_H / 2))) && desk click && desk_terminal_has_keyboard "$2"
}
# kwin knows a window with that title (its window list, searchable through its runner).
desk_kwin_has_window() {
  gdbus call --session -d org.kde.KWin -o /WindowsRunner -m org.kde.krunner1.Match "$1" 2>/dev/null |
    grep -q "'$1'"
}

# Where the pointer rests on an output: below and right of the terminals, far from where the
# clock starts.
REST_X=1000
REST_Y=680

# desk_check_saver WHAT: what every desktop must do, on the desktop just started, WHAT naming it
# in the checks. A terminal opens on each output, the last has the keyboard; then saver runs show
# every output black with the clock on the first and no pointer drawn, keys reach no terminal,
# and a move, a click and a key on any output end the run.
desk_check_saver() {
  local on=$1 last i first
  last=$(desk_last)
  for i in $(seq 0 "$last"); do
    desk to $(desk_place "$i" 640 400)
    e2e_check "$on: a terminal opens on output $((i + 1))" desk_terminal "terminal$i"
    e2e_check "$on: and shows there" vorl_wait_until 10 desk_window_on "$i"
  done
  e2e_check "$on: the last terminal has the keyboard" desk_focus_terminal "$last" "terminal$last"
  e2e_check "$on: before the saver the pointer is drawn" desk_pointer_drawn "$last" $REST_X $REST_Y

  # An unknown mode shows no display: every output black, and keys do nothing.
  desk_start_saver 9
  e2e_check "$on: every output black above the terminals, no pointer drawn" vorl_wait_until 10 desk_all_black
  desk_type_command
  e2e_expect_exit "$on: keys with no display shown do nothing" running 1
  e2e_check "$on: and reach no terminal" test ! -e "$DESK_HOME/home/terminal$last/typed"
  desk by 10 10
  e2e_expect_exit "$on: a pointer movement ends the run" 0 5
  e2e_check "$on: without the saver the terminal takes the keys" desk_terminal_has_keyboard "terminal$last"

  for i in $(seq 0 "$last"); do
    desk to $(desk_place "$i" $REST_X $REST_Y)
    desk_start_saver 1
    e2e_check "$on: the clock on the first output, the rest black" vorl_wait_until 10 desk_covered_with_clock
    first=$BOX
    e2e_check "$on: the clock drifts" vorl_wait_until 5 desk_clock_moved "$first"
    # The surface that appears under the pointer reports where the pointer is, as a first move.
    e2e_expect_exit "$on: appearing under the pointer on output $((i + 1)) ends nothing" running 1
    desk by 30 20
    e2e_expect_exit "$on: a pointer movement on output $((i + 1)) ends the run" 0 5

    desk_start_saver 1
    e2e_check "$on: covered again" vorl_wait_until 10 desk_covered_with_clock
    desk click
    e2e_expect_exit "$on: a click on output $((i + 1)) ends the run" 0 5
  done

  desk_start_saver 1
  e2e_check "$on: covered once more" vorl_wait_until 10 desk_covered_with_clock
  desk key a
  e2e_expect_exit "$on: a typed key ends the run" 0 5
}

# desk_start_saver MODE: a saver run with that mode code in a settings folder of its own, once
# the desktop shows again after the last run (mutter may still be fading out its window, and
# hands the pointer to no one until that is done), the terminal on the last output.
desk_start_saver() {
  vorl_wait_until 10 desk_window_on "$(desk_last)" || echo "desk: the desktop does not show before a saver run" >&2
  e2e_new_settings
  e2e_write_settings "$1" ""
  e2e_start_vorl /s
}
