#!/usr/bin/env bash
# vorl.scr /s under Wine: both clocks show their hands in the first frame that shows them: 20
# starts of each, the second (and, on a busy machine, the third) timed by the one before to show
# in second 59 of a minute (whose next second is 0), each looked at in the first screenshot with anything on the
# screen but black.
source "$(dirname "$0")/lib.sh"
source "$VORL_SOURCE_DIR/tests/support/clock_hands.sh"
STARTS=20
: "${VORL_PREVIEW_HOST:?VORL_PREVIEW_HOST must name the preview host}"

# Under Wine a program started when no other has run for a few seconds waits 3 to 10 s for its
# window while Wine brings its own services up again; a black window of another program kept
# open keeps them up, so that each start shows its first frame in a fifth of a second or so.
wine "$VORL_PREVIEW_HOST" >/dev/null 2>&1 &
KEEP_PID=$!
trap 'kill "$KEEP_PID" 2>/dev/null; wait "$KEEP_PID" 2>/dev/null; w32_cleanup' EXIT
w32_wait_window '^Vorl preview host$' >/dev/null

# Whether the screenshot SHOT shows anything but black.
shows_something() { SHOT_AT=$(date +%s%3N); import -window root "$1" 2>/dev/null && [ "$(convert "$1" -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)" != 0 ]; }

xdotool mousemove 1200 700
for row in "1|the analog clock" "2|the lips clock"; do
  IFS='|' read -r mode what <<<"$row"
  w32_settings "$W32_SETTINGS_FILE" "$mode" ""
  without=() in59=0 lead=0
  for start in $(seq 1 "$STARTS"); do
    [ "$start" -le 3 ] && [ "$start" -ge 2 ] && [ "$in59" = 0 ] && clock_wait_for_second_59 "$lead"
    # A start that shows nothing at all is Wine's, not the clock's (under a loaded machine a
    # program now and then never gets its window): it is tried once more before it counts.
    shown=no
    for _ in 1 2; do
      second=$(date +%S) begun=$(date +%s%3N)
      w32_start_vorl /s
      vorl_wait_until 15 shows_something "$W32_TMP/first.png" && { shown=yes; break; }
      vorl_stop_program
    done
    if [ "$shown" = no ]; then
      without+=("start $start: nothing shown, twice")
      continue
    fi
    # The second the screenshot was taken in, and how long after the start.
    [ $((SHOT_AT % 60000 / 1000)) = 59 ] && in59=$((in59 + 1))
    lead=$((SHOT_AT - begun))
    clock_shown_part "$W32_TMP/first.png" "$W32_TMP/shown.png"
    hands=$(clock_hand_pixels "$mode" "$W32_TMP/shown.png")
    [ "$hands" -ge 10 ] || without+=("start $start (in second $second): $hands pixels of hands")
    vorl_stop_program
  done
  echo "   mode $mode: $in59 first screenshots in second 59, the last $lead ms after its start"
  w32_equal "$what shows its hands in the first frame of each of $STARTS starts" "${without[*]:-}" ""
  [ "$in59" -ge 1 ] && w32_ok "$what: a first frame fell in second 59" || w32_fail "$what: a first frame fell in second 59"
done
w32_finish
