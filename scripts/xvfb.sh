# Sourced: vorl_start_xvfb [WxHxD] starts a private X server on a free display and exports
# DISPLAY and VORL_XVFB_PID; vorl_stop_xvfb stops it.

vorl_start_xvfb() {
  local screen=${1:-1280x800x24} file
  file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$file" 2>/dev/null &
  VORL_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    if [ -s "$file" ]; then
      DISPLAY=":$(tr -d '[:space:]' <"$file")"
      export DISPLAY VORL_XVFB_PID
      rm -f "$file"
      return 0
    fi
    kill -0 "$VORL_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$file"
  echo "Xvfb did not start" >&2
  return 1
}

vorl_stop_xvfb() {
  if [ -n "${VORL_XVFB_PID:-}" ]; then
    kill "$VORL_XVFB_PID" 2>/dev/null || true
    wait "$VORL_XVFB_PID" 2>/dev/null || true
    VORL_XVFB_PID=
  fi
}
