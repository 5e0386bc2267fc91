#!/usr/bin/env bash
# The saver under GNOME's compositor, mutter (headless, with one output and with two, no X
# server), a terminal open on each output first: every output black with the clock on the first,
# no pointer drawn, a move, a click and a key on any output ending the run, and keys for no one
# but the saver. mutter offers no layer shell, so each output has a full-screen toplevel of the
# saver's; a window opened during the run goes above it and takes the keyboard and the pointer
# over it, and once that window closes the saver has the keyboard and the outputs again.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
command -v mutter >/dev/null || { e2e_fail "mutter is installed"; e2e_finish; exit; }

for outputs in 1 2; do
  on="$outputs output(s)"
  e2e_check "$on: mutter starts" desk_start_mutter "$outputs"
  e2e_check "$on: its remote desktop and screen casts drive it" desk_driver
  desk_check_saver "$on"

  # A window opened during the run: mutter stacks it above the saver's toplevel and gives it the
  # keyboard, and no protocol it offers lets the saver keep either.
  desk_start_saver 9
  e2e_check "$on: black before a later window" vorl_wait_until 10 desk_all_black
  e2e_check "$on: a terminal opens during the run" desk_terminal late
  e2e_check "$on: it shows above the saver" vorl_wait_until 10 desk_window_on "$(desk_last)"
  e2e_check "$on: and takes the keys" desk_terminal_has_keyboard late
  e2e_expect_exit "$on: the saver runs on" running 0
  desk type exit && desk key Return
  e2e_check "$on: once it closes every output is black again" vorl_wait_until 10 desk_all_black
  desk_type_command
  e2e_expect_exit "$on: the saver has the keys again" running 1
  e2e_check "$on: and no terminal gets them" test ! -e "$DESK_HOME/home/terminal$(desk_last)/typed"
  # The pointer over a later window is that window's: moves there end nothing. When it closes,
  # the saver finds the pointer moved.
  e2e_check "$on: another terminal opens during the run" desk_terminal later
  e2e_check "$on: and shows above the saver" vorl_wait_until 10 desk_window_on "$(desk_last)"
  desk to $(desk_place "$(desk_last)" 640 400) && desk by 20 10
  e2e_expect_exit "$on: pointer moves over it end nothing" running 1
  desk_terminal_has_keyboard later && desk type exit && desk key Return
  e2e_expect_exit "$on: once it closes, the pointer's new place ends the run" 0 10
  desk_stop
done

e2e_finish
