#!/usr/bin/python3
"""Drives a virtual kwin as a person at its desk would: pointer, keys and screenshots.

Input goes through kwin's fake-input protocol, spoken by the helper vorl_fake_input that this
driver runs; screenshots through kwin's ScreenShot2 D-Bus API with the pointer drawn in (both
offered when kwin's permission checks are off). Arguments: the helper's path, then each output's
place on the desktop as WxH+X+Y, in the order of the desktop's outputs. Commands: see
desk_commands.py.
"""
import os
import re
import struct
import subprocess
import sys
import zlib

import dbus

from desk_commands import serve

# Evdev key codes of the keys the tests type, on the US layout kwin starts with.
KEY_CODES = {"Escape": 1, "Return": 28, "Shift_L": 42, "space": 57, "0": 11}
KEY_CODES.update({str(digit): digit + 1 for digit in range(1, 10)})
KEY_CODES.update(zip("qwertyuiop", range(16, 26)))
KEY_CODES.update(zip("asdfghjkl", range(30, 39)))
KEY_CODES.update(zip("zxcvbnm", range(44, 51)))
# QImage formats kwin sends: 32-bit pixels, blue first in memory.
QIMAGE_RGB32, QIMAGE_ARGB32, QIMAGE_ARGB32_PREMULTIPLIED = 4, 5, 6


class KwinDesk:
    def __init__(self, helper, outputs):
        self.outputs = [tuple(int(v) for v in re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", o).groups())
                        for o in outputs]
        self.helper = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.helper.stdout.readline().strip() != "ready":
            raise RuntimeError("the fake input helper did not start")
        bus = dbus.SessionBus()
        self.screenshots = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                                          "org.kde.KWin.ScreenShot2")

    def send(self, command):
        self.helper.stdin.write(command + "\n")
        self.helper.stdin.flush()
        answer = self.helper.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError(f"fake input: {command}: {answer or 'ended'}")

    def to(self, x, y):
        self.send(f"to {x} {y}")

    def by(self, dx, dy):
        self.send(f"by {dx} {dy}")

    def click(self):
        self.send("click")

    def key(self, name):
        self.send(f"key {KEY_CODES[name]}")

    def settle(self):
        pass  # the helper answers after a round trip to kwin

    def shot(self, output, path):
        width, height, x, y = self.outputs[output]
        reading, writing = os.pipe()
        try:
            options = {"include-cursor": True, "native-resolution": True}
            results = self.screenshots.CaptureArea(x, y, dbus.UInt32(width), dbus.UInt32(height), options,
                                                   dbus.types.UnixFd(writing), timeout=10)
        finally:
            os.close(writing)
        with os.fdopen(reading, "rb") as pipe:
            data = pipe.read()
        if int(results["format"]) not in (QIMAGE_RGB32, QIMAGE_ARGB32, QIMAGE_ARGB32_PREMULTIPLIED):
            raise RuntimeError(f"unexpected image format {int(results['format'])}")
        write_png(path, int(results["width"]), int(results["height"]), int(results["stride"]), data)


def write_png(path, width, height, stride, bgra):
    """Writes 32-bit pixels, blue first, as an opaque RGB PNG."""
    rows = bytearray()
    for row in range(height):
        line = bgra[row * stride:row * stride + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += b"\0" + rgb

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(bytes(rows), 1)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    serve(KwinDesk(sys.argv[1], sys.argv[2:]))
