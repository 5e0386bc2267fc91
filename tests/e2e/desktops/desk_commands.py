"""The command language the desktop drivers share, read from standard input.

A driver prints "ready" once it can drive its compositor, then reads commands, one a line, and
answers each with "ok" once the compositor has it, or "error: ..." when it failed:
  to X Y          puts the pointer at X, Y of the desktop
  by DX DY        moves it by DX, DY
  click           presses and releases the left button
  type WORDS      types the text: lower-case letters, digits and spaces
  key NAME        presses and releases one key, by its X keysym name: Return, Escape, Shift_L, a
  shot N FILE     writes a PNG of output N (0 is the first) with the pointer drawn in
It ends at the end of its input.
"""
import sys


def serve(desk):
    """Runs the commands on desk, which has to(x, y), by(dx, dy), click(), key(name),
    shot(output, path) and settle()."""
    print("ready", flush=True)
    for line in sys.stdin:
        line = line.rstrip("\n")
        if not line.strip():
            continue
        try:
            run(desk, line)
            print("ok", flush=True)
        except Exception as error:  # noqa: BLE001 - every failure is an answer to the caller
            print(f"error: {error}", flush=True)


def run(desk, line):
    command, _, rest = line.partition(" ")
    args = rest.split()
    if command == "to":
        desk.to(int(args[0]), int(args[1]))
    elif command == "by":
        desk.by(int(args[0]), int(args[1]))
    elif command == "click":
        desk.click()
    elif command == "type":
        for character in rest:
            desk.key("space" if character == " " else character)
    elif command == "key":
        desk.key(args[0])
    elif command == "shot":
        desk.shot(int(args[0]), args[1])
        return
    else:
        raise ValueError(f"unknown command {command}")
    desk.settle()
