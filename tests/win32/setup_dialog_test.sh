#!/usr/bin/env bash
# vorl.scr /c under Wine: the dialog loads the stored mode, saves the exact bytes on "Exit",
# saves nothing when closed otherwise, and refuses a path too long to store while staying open.
source "$(dirname "$0")/lib.sh"

PATH_TEXT="caf$(printf '\xc3\xa9') $(printf '\xe2\x82\xac').bmp"  # é and the euro sign: one byte each on disk

# Opens the dialog and waits for it; the focus starts on "Exit".
open_dialog() {
  w32_start_vorl "$@"
  DIALOG=$(w32_wait_window '^Screen Saver Setup$') || { w32_fail "the dialog opens ($*)"; return 1; }
  # The dialog shows its previews; a dialog that is still being made takes no keys.
  w32_wait_lit 30000 10 "$DIALOG" || w32_fail "the dialog shows its previews"
  [ -n "${VORL_SHOTS:-}" ] && cp "$W32_TMP/shot.png" "$VORL_SHOTS/setup.png"
  xdotool windowactivate --sync "$DIALOG" 2>/dev/null || xdotool windowfocus --sync "$DIALOG"
}

# The number of the program's windows with the dialog's title: the dialog, and the refusal box.
titled_windows() { xdotool search --onlyvisible --name '^Screen Saver Setup$' 2>/dev/null | wc -l; }

wait_titled_windows() {
  local i
  for i in $(seq 1 100); do
    [ "$(titled_windows)" -eq "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# Logo stored; Tab reaches the selected option, Up selects the one before it: Lips Clock. Had
# the stored mode not been loaded, Up from Analog Clock would select Custom BMP Logo.
w32_settings "$W32_SETTINGS_FILE" 3 "$PATH_TEXT"
if open_dialog /c; then
  xdotool key Tab Up Return
  vorl_wait_exit 10
  w32_equal "Exit ends the setup run" "$VORL_STATUS" 0
  w32_settings "$W32_TMP/expected" 2 "$PATH_TEXT"
  cmp -s "$W32_TMP/expected" "$W32_SETTINGS_FILE" && w32_ok "the stored mode is loaded and the exact bytes are saved" ||
    w32_fail "the exact bytes are saved: $(od -An -tx1 "$W32_SETTINGS_FILE" | head -8)"
fi

# Closed with Escape, with the owner window given as the system gives it: nothing is saved.
w32_settings "$W32_SETTINGS_FILE" 3 "$PATH_TEXT"
cp "$W32_SETTINGS_FILE" "$W32_TMP/before"
if open_dialog /c:65540; then
  xdotool key Tab Up Escape
  vorl_wait_exit 10
  w32_equal "Escape ends the setup run" "$VORL_STATUS" 0
  cmp -s "$W32_TMP/before" "$W32_SETTINGS_FILE" && w32_ok "closing without Exit saves nothing" ||
    w32_fail "closing without Exit saves nothing"
fi

# A path of 49 characters cannot be stored: the refusal box shows, the file stays, the dialog stays.
w32_settings "$W32_SETTINGS_FILE" 1 Myfile.bmp
cp "$W32_SETTINGS_FILE" "$W32_TMP/before"
if open_dialog; then
  xdotool key Tab Tab ctrl+a
  xdotool type "$(printf 'p%.0s' $(seq 1 49))"
  xdotool key Return
  wait_titled_windows 2 && w32_ok "the refusal box shows" || w32_fail "the refusal box shows"
  cmp -s "$W32_TMP/before" "$W32_SETTINGS_FILE" && w32_ok "a refused save writes nothing" ||
    w32_fail "a refused save writes nothing"
  xdotool key Return
  wait_titled_windows 1 && w32_ok "the dialog stays open after the refusal" ||
    w32_fail "the dialog stays open after the refusal"
  vorl_wait_exit 1
  w32_equal "the setup run goes on after the refusal" "$VORL_STATUS" running
fi
# Browse starts in the folder of the picture in the path box, its name filled in: a bare name
# typed there is a file of that folder. Then "Exit" stores the chosen file's full path. The
# folder is new, so that the dialog cannot have started there for having been there before.
vorl_stop_program
FOLDER="vorl-browse-$(date +%s%N | tail -c 9)"
PICTURES="$WINEPREFIX/drive_c/$FOLDER"
mkdir -p "$PICTURES"
cp "$VORL_SOURCE_DIR/assets/lips.bmp" "$PICTURES/sun.bmp"
cp "$VORL_SOURCE_DIR/assets/lips.bmp" "$PICTURES/moon.bmp"
w32_settings "$W32_SETTINGS_FILE" 1 "C:\\$FOLDER\\sun.bmp"
if open_dialog /c; then
  # From "Exit": the options, the path box, the browse button.
  xdotool key Tab Tab Tab space
  if OPEN=$(w32_wait_window '^Open$'); then
    w32_ok "browse opens the open-file dialog"
    xdotool windowfocus --sync "$OPEN" 2>/dev/null
    xdotool key ctrl+a
    xdotool type moon.bmp
    xdotool key Return
    vorl_wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1" ||
      w32_fail "the open-file dialog closes on the choice"
    xdotool windowactivate --sync "$DIALOG" 2>/dev/null || xdotool windowfocus --sync "$DIALOG"
    # From the browse button on to "Exit", and save.
    xdotool key Tab Return
    vorl_wait_exit 10
    w32_settings "$W32_TMP/expected" 1 "C:\\$FOLDER\\moon.bmp"
    cmp -s "$W32_TMP/expected" "$W32_SETTINGS_FILE" && w32_ok "the open-file dialog starts in the path's folder" ||
      w32_fail "the open-file dialog starts in the path's folder: stored $(od -An -c -j152 -N48 "$W32_SETTINGS_FILE" | tr -d ' \n')"
  else
    w32_fail "browse opens the open-file dialog"
  fi
fi
rm -rf "$PICTURES"
w32_finish
