#!/usr/bin/env bash
# Settings files and pictures that are not what they should be: a named pipe in the place of
# either never holds the program up, a settings file that may only be read still starts the
# saver when it names a mode, a file-size limit makes a write fail instead of ending the program,
# and a picture cut short shows black where its data is missing.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
e2e_start_xvfb

BOUND=
unbind() { [ -n "$BOUND" ] && umount "$BOUND" 2>/dev/null; BOUND=; }
trap 'unbind; e2e_cleanup' EXIT

# Whether FILE holds exactly the hex bytes EXPECTED.
holds_bytes() { [ "$(e2e_hex "$1")" = "$2" ]; }

# Waits for the error box, checks that the message names the settings file, dismisses it and
# expects status 1.
expect_error_box() {
  local label=$1 box
  box=$(e2e_wait_window Vorl) || { e2e_fail "$label: the error box appears"; vorl_stop_program; return; }
  e2e_ok "$label: the error box appears"
  e2e_check "$label: the message names the settings file" grep -q "$XDG_CONFIG_HOME/VORL.INI" "$E2E_TMP/stderr"
  # The box closes on the press, so the release finds no window and xdotool ends before sending
  # it; the release is sent again so that no key stays held for the next run.
  xdotool key --window "$box" Return 2>/dev/null
  xdotool keyup Return
  e2e_expect_exit "$label: dismissing the box ends with status 1" 1 5
}

defaults=$(e2e_settings_hex 1 Myfile.bmp)

# A named pipe as the settings file: the saver refuses to open it and ends with its error box.
e2e_new_settings
mkfifo "$XDG_CONFIG_HOME/VORL.INI"
e2e_start_vorl /s
expect_error_box "settings file a named pipe"
e2e_check "settings file a named pipe: still a named pipe" test -p "$XDG_CONFIG_HOME/VORL.INI"

# A named pipe as the picture: the saver refuses to read it, writes its default settings and
# shows the clock instead.
e2e_new_settings
mkfifo "$XDG_CONFIG_HOME/pipe.bmp"
e2e_write_settings 4 pipe.bmp
e2e_park_pointer
(cd "$XDG_CONFIG_HOME" && exec "$VORL_BIN" /s) &
VORL_PID=$!
e2e_check "picture a named pipe: the saver window appears" e2e_wait_window
e2e_check "picture a named pipe: the defaults are written" vorl_wait_until 10 holds_bytes "$XDG_CONFIG_HOME/VORL.INI" "$defaults"
e2e_expect_exit "picture a named pipe: the saver keeps running" running 1
vorl_stop_program

# A settings file that may be read but not written (bound read-only onto itself, which stops
# root too). A file that names the lips clock starts it and stays as it was.
e2e_new_settings
e2e_write_settings 2 ""
before=$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")
if mount --bind "$XDG_CONFIG_HOME/VORL.INI" "$XDG_CONFIG_HOME/VORL.INI" &&
  mount -o remount,bind,ro "$XDG_CONFIG_HOME/VORL.INI"; then
  BOUND="$XDG_CONFIG_HOME/VORL.INI"
  e2e_check "read-only settings: the file refuses writes" sh -c "! (echo x >>'$BOUND') 2>/dev/null"
  e2e_park_pointer
  e2e_start_vorl /s
  e2e_check "read-only settings: the saver window appears" e2e_wait_window
  e2e_expect_exit "read-only settings: the saver keeps running" running 1
  e2e_check "read-only settings: no error box" sh -c "! xdotool search --onlyvisible --name '^Vorl\$' >/dev/null"
  e2e_shot "$E2E_TMP/readonly.png"
  e2e_check "read-only settings: the lips clock shows" test "$(e2e_content_box "$E2E_TMP/readonly.png")" != none
  vorl_stop_program
  e2e_equal "read-only settings: the file is unchanged" "$(e2e_hex "$BOUND")" "$before"

  # A missing picture makes the saver write its default settings, which the file refuses.
  unbind
  e2e_write_settings 4 missing.bmp
  mount --bind "$XDG_CONFIG_HOME/VORL.INI" "$XDG_CONFIG_HOME/VORL.INI" &&
    mount -o remount,bind,ro "$XDG_CONFIG_HOME/VORL.INI" && BOUND="$XDG_CONFIG_HOME/VORL.INI"
  e2e_start_vorl /s
  expect_error_box "read-only settings needing the defaults"
  unbind
else
  e2e_fail "read-only settings: a read-only bind mount needs the right to mount"
fi

# A file-size limit (ulimit -f) that ends within record 4: the first run's defaults cannot be
# written whole. The write fails with its message, no signal ends the program, and nothing of
# record 4 is left in the file.
# The limit holds for every file the program writes, its standard error too: that goes through a
# pipe.
e2e_new_settings
prlimit --fsize=160 "$VORL_BIN" /s >/dev/null 2> >(cat >"$E2E_TMP/stderr") &
VORL_PID=$!
expect_error_box "a file-size limit within record 4"
e2e_check "a file-size limit within record 4: the message names the record and the limit" \
  grep -q "Cannot write record 4 of $XDG_CONFIG_HOME/VORL.INI: File too large" "$E2E_TMP/stderr"
e2e_equal "a file-size limit within record 4: record 3 whole, nothing of record 4" \
  "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" "$(e2e_settings_hex 1)"

# A bitmap whose header promises 300 x 200 pixels with three rows of data: those rows, stored
# first, are the picture's bottom, and everything above them is black, whatever the allocator
# left in memory.
for perturb in 85 170; do
  e2e_new_settings
  /usr/bin/convert -size 300x200 xc:'rgb(0,0,255)' -type TrueColor BMP3:"$E2E_TMP/whole.bmp"
  head -c $((54 + 3 * 900)) "$E2E_TMP/whole.bmp" >"$XDG_CONFIG_HOME/cut.bmp"
  e2e_write_settings 4 cut.bmp
  e2e_park_pointer
  (cd "$XDG_CONFIG_HOME" && MALLOC_PERTURB_=$perturb exec "$VORL_BIN" /s) &
  VORL_PID=$!
  e2e_wait_window >/dev/null || e2e_fail "cut-short picture ($perturb): window"
  e2e_shot_until 5 "$E2E_TMP/cut.png" e2e_has_content
  read -r w h x y <<<"$(e2e_content_box "$E2E_TMP/cut.png")"
  e2e_equal "cut-short picture ($perturb): only the three stored rows are lit" "$w $h" "300 3"
  e2e_equal "cut-short picture ($perturb): they are the picture's" "$(e2e_pixel "$E2E_TMP/cut.png" "$x" "$y")" "0 0 255"
  vorl_stop_program
done

e2e_finish
