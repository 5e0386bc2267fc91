#!/usr/bin/env bash
# The saver under GNOME's compositor, mutter (headless, with one output and with two, no X
# server), a terminal open on each output first: every output black with the clock on the first,
# no pointer drawn, a move, a click and a key on any output ending the run, and keys for no one
# but the saver. mutter offers no layer shell, so each output has a full-screen toplevel of the
# saver's; a window opened during the run goes above it and takes the keyboard, and once that
# window closes the saver has the keyboard and the outputs again.
source "$VORL_SOURCE_DIR/tests/e2e/lib.sh"
source "$VORL_SOURCE_DIR/tests/e2e/desktops/desktop_lib.sh"
command -v mutter >/dev/null || { e2e_fail "mutter is installed"; e2e_finish; exit; }

# Where the pointer rests on an output: below and right of the terminal, far from where the clock
# starts.
REST_X=1000 REST_Y=680

for outputs in 1 2; do
  on="$outputs output(s)"
  e2e_check "$on: mutter starts" desk_start_mutter "$outputs"
  e2e_check "$on: its remote desktop and screen casts drive it" desk_driver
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

  # A window opened during the run: mutter stacks it above the saver's toplevel and gives it the
  # keyboard, and no protocol it offers lets the saver keep either.
  desk_start_saver 9
  e2e_check "$on: black before a later window" vorl_wait_until 10 desk_all_black
  e2e_check "$on: a terminal opens during the run" desk_terminal late
  e2e_check "$on: it shows above the saver" vorl_wait_until 10 desk_window_on "$last"
  e2e_check "$on: and takes the keys" desk_terminal_has_keyboard late
  e2e_expect_exit "$on: the saver runs on" running 0
  desk type exit && desk key Return
  e2e_check "$on: once it closes every output is black again" vorl_wait_until 10 desk_all_black
  desk_type_command
  e2e_expect_exit "$on: the saver has the keys again" running 1
  e2e_check "$on: and no terminal gets them" test ! -e "$DESK_HOME/home/terminal$last/typed"
  desk by 10 10
  e2e_expect_exit "$on: and a pointer movement ends the run" 0 5
  desk_stop
done

e2e_finish
