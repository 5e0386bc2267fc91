#!/usr/bin/env bash
# vorl.scr /p <window> under Wine: the chosen display drifts inside a window the test made, and
# the preview ends when that window goes away; a handle that names no window ends it at once.
source "$(dirname "$0")/lib.sh"
: "${VORL_PREVIEW_HOST:?VORL_PREVIEW_HOST must name the preview host}"

w32_start_vorl /p 12345
vorl_wait_exit 10
w32_equal "a handle that names no window ends at once" "$VORL_STATUS" 0

w32_settings "$W32_SETTINGS_FILE" 2 Myfile.bmp
wine "$VORL_PREVIEW_HOST" >"$W32_TMP/handle" 2>/dev/null &
HOST_PID=$!
for i in $(seq 1 200); do [ -s "$W32_TMP/handle" ] && break; sleep 0.05; done
HANDLE=$(tr -d '[:space:]' <"$W32_TMP/handle")
HOST=$(w32_wait_window '^Vorl preview host$')
if [ -z "$HANDLE" ] || [ -z "$HOST" ]; then
  w32_fail "the preview host shows its window"
else
  w32_start_vorl /p "$HANDLE"
  if w32_wait_lit 8000 10 "$HOST"; then
    w32_ok "the lips clock is drawn in the given window"
    [ -n "${VORL_SHOTS:-}" ] && cp "$W32_TMP/shot.png" "$VORL_SHOTS/preview.png"
  else
    w32_fail "the lips clock is drawn in the given window"
  fi
  vorl_wait_exit 1
  w32_equal "the preview runs while its window is there" "$VORL_STATUS" running
  kill "$HOST_PID"
  wait "$HOST_PID" 2>/dev/null
  vorl_wait_exit 1
  w32_equal "the preview ends within a second when its window goes away" "$VORL_STATUS" 0
fi
w32_finish
