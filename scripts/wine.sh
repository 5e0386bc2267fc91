# Sourced: vorl_start_wine makes a private Wine prefix in a temporary folder, on the display in
# DISPLAY, and keeps one Wine server running for it (exports WINEPREFIX, WINEDEBUG);
# vorl_stop_wine stops the server and removes the prefix.

vorl_start_wine() {
  VORL_WINE_FOLDER=$(mktemp -d)
  export WINEPREFIX="$VORL_WINE_FOLDER/prefix" WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  # One server for all the tests: without it each program waits for Wine's helpers to start.
  wineserver -p >/dev/null 2>&1 </dev/null &
  # Made with the display set, so that the prefix keeps Wine's X11 driver and windows show. The
  # helpers it starts stay up with the server, holding /dev/null rather than a test's output.
  wineboot -i >/dev/null 2>&1 </dev/null || { echo "wineboot failed" >&2; return 1; }
}

vorl_stop_wine() {
  if [ -n "${VORL_WINE_FOLDER:-}" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$VORL_WINE_FOLDER"
    VORL_WINE_FOLDER=
  fi
}
