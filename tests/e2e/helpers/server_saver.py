#!/usr/bin/python3
"""Prints the X server's screen saver as MIT-SCREEN-SAVER reports it for the display in DISPLAY:
its state (0 off, 1 on, 2 cycle, 3 disabled) and the server's idle time in milliseconds."""

import ctypes
import sys

x = ctypes.cdll.LoadLibrary("libX11.so.6")
xss = ctypes.cdll.LoadLibrary("libXss.so.1")


class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("event_mask", ctypes.c_ulong)]


x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
info = Info()
if not xss.XScreenSaverQueryInfo(display, x.XDefaultRootWindow(display), ctypes.byref(info)):
    sys.exit("the server has no MIT-SCREEN-SAVER")
print(info.state, info.idle)
