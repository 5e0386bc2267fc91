#!/usr/bin/env bash
# Two copies of the program never tear the settings file between them: dialog saves and saver
# starts race on one file for hundreds of rounds, each read and write slowed to widen the window
# between a sequence's two records, and records 3 and 4 always hold one pair that was written
# whole; no saver start ever reads a mode with another pair's path. A lock held by a program
# that hangs holds up the saver only for a bounded wait, after which it says so and ends.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
RACER="$VORL_HELPER_DIR/vorl_settings_racer"
ROUNDS=300

# Every read and write of the settings file waits a little first (strace's fault injection), so
# that the window between a sequence's two records is milliseconds wide instead of microseconds.
SLOW=(strace -f -qq -o /dev/null -e trace=pread64,pwrite64 -e inject=pread64,pwrite64:delay_enter=4ms)
if ! "${SLOW[@]}" true 2>/dev/null; then
  # At full speed the window is too narrow for the rounds to show anything.
  echo "strace cannot trace here"
  exit 77
fi

# The pairs that may be in the file: the two the dialogs save, and the defaults the saver start
# writes when it falls back. Each path names its mode, so that one mode with the other's path
# shows in the file and in what a saver start reads.
e2e_new_settings
settings="$XDG_CONFIG_HOME/VORL.INI"
lips=$(e2e_settings_hex 2 lips-2)
picture=$(e2e_settings_hex 4 picture-4)
defaults=$(e2e_settings_hex 1 Myfile.bmp)

"$RACER" save 2 lips-2
torn=0
mixed_reads=0
failed=0
for round in $(seq 1 "$ROUNDS"); do
  # The order of the starts changes from round to round, so that each may come first.
  case $((round % 3)) in
    0) order=(lips picture start) ;;
    1) order=(start lips picture) ;;
    2) order=(picture start lips) ;;
  esac
  pids=()
  for who in "${order[@]}"; do
    case $who in
      lips) "${SLOW[@]}" "$RACER" save 2 lips-2 2>>"$E2E_TMP/errors" & ;;
      picture) "${SLOW[@]}" "$RACER" save 4 picture-4 2>>"$E2E_TMP/errors" & ;;
      start) "${SLOW[@]}" "$RACER" start picture-4 >>"$E2E_TMP/starts" 2>>"$E2E_TMP/errors" & ;;
    esac
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
  now=$(e2e_hex "$settings")
  if [ "$now" != "$lips" ] && [ "$now" != "$picture" ] && [ "$now" != "$defaults" ]; then
    torn=$((torn + 1))
    "$RACER" save 2 lips-2  # a whole pair again for the next round
  fi
done
mixed_reads=$(grep -c '^mixed' "$E2E_TMP/starts")
e2e_equal "$ROUNDS rounds: the file always holds one pair that was written whole" "$torn" 0
e2e_equal "$ROUNDS rounds: no saver start reads one pair's mode with the other's path" "$mixed_reads" 0
e2e_equal "$ROUNDS rounds: every save and start succeeds" "$failed" 0
e2e_check "$ROUNDS rounds: the saver starts show what the dialogs saved" grep -q '^box picture' "$E2E_TMP/starts"
[ -s "$E2E_TMP/errors" ] && sed 's/^/  /' "$E2E_TMP/errors" | sort | uniq -c | head

# A dialog that hangs halfway through its save, holding the file: the saver waits a few seconds
# for it, then shows its error box, which says so, and leaves the file to the dialog.
e2e_start_xvfb
e2e_new_settings
"$RACER" save 4 picture-4
coproc HOLDER { "$RACER" hold; }
read -r -t 5 held <&"${HOLDER[0]}"
e2e_equal "a hung dialog holds the file" "$held" held
e2e_start_vorl /s
says_locked() { grep -q "$XDG_CONFIG_HOME/VORL.INI: it is locked by another program" "$E2E_TMP/stderr"; }
e2e_check "the saver gives up waiting and says that another program locks the file" vorl_wait_until 20 says_locked
box=$(e2e_wait_window Vorl) && e2e_ok "the saver shows its error box" || e2e_fail "the saver shows its error box"
[ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
xdotool keyup Return
e2e_expect_exit "dismissing the box ends with status 1" 1 5
eval "exec ${HOLDER[1]}>&-"
wait "$HOLDER_PID"
e2e_equal "the hung dialog's half-made save is all the file holds" "$(e2e_hex "$XDG_CONFIG_HOME/VORL.INI")" \
  "$(e2e_settings_hex 2 picture-4)"

e2e_finish
