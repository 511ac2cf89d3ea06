#!/usr/bin/env python3
"""Looks at and presses keys in the keyboard simulator's window on an X display,
with Xlib, and the mouse through X's test extension (libXtst). It needs no
window manager. For scripts/window-check.

  x11-window.py wm         waits until a window manager runs on the display
  x11-window.py geometry   prints "WIDTHxHEIGHT+X+Y SCREENWIDTHxSCREENHEIGHT"
  x11-window.py title      prints the window's title
  x11-window.py key NAME   sends the key (an X keysym name: F1, F2) to the window
  x11-window.py keydown NAME
                           presses the computer's key (an X keysym name: q, e; shift+a presses
                           Shift_L, then a) through X's test extension, as a person does: it
                           goes to the window with the input focus, and stays down until keyup
  x11-window.py keyup NAME lets the key go (the keys of shift+a the other way round)
  x11-window.py press X Y  moves the mouse to the point of the window at the fractions
                           X and Y of its width and height, and presses its button
  x11-window.py move X Y   moves the mouse to the point of the window at those fractions
  x11-window.py release    lets the mouse's button go where the mouse is
  x11-window.py other SECONDS
                           opens another window, gives it the input focus, and closes
                           it after SECONDS, giving the focus back to where it was (as a
                           window manager does)
  x11-window.py held-elsewhere NAME SECONDS
                           opens another window and gives the focus back to the one that had
                           it, presses the computer's key NAME (as keydown does), holds it
                           SECONDS, gives the focus to the other window and lets the key go
                           there half a second later; then closes the other window, giving
                           the focus back. In one process, so the key is held SECONDS
                           however busy the machine is: held past the keyboard's repeat
                           delay, a key repeats
  x11-window.py held-into NAME SECONDS
                           opens another window and gives it the focus, presses the computer's key
                           NAME there (as keydown does), gives the focus to the window that had it
                           0.1 s later and holds the key there SECONDS, past the server's
                           auto-repeat delay, then lets it go and closes the other window. In one
                           process, as held-elsewhere
  x11-window.py release-near-focus-loss TRIES PID KEY:MILLISECONDS[:busy] ...
                           for each KEY, TRIES times: gives the window the input focus,
                           presses the computer's key KEY (an X keysym name), and after
                           30 ms lets it go and gives the focus to another window, the focus
                           MILLISECONDS after the release (before it when negative: the key
                           is let go in the other window). With busy, the process PID is
                           stopped from just before the first of the two until just after
                           the second, as a program busy then
  x11-window.py switch-while-held TRIES PID KEY:WHEN[:SECONDS[:busy]] ...
                           for each KEY, TRIES times: gives the window the input focus, presses
                           the computer's key KEY (shift+a as keydown has it, or mouse@X,Y the
                           mouse's button at those fractions of the window), holds it SECONDS
                           (0.1), and presses alt+Tab, the keybinding that switches windows: the
                           window manager's, or without one this script's own switcher, which
                           takes the keyboard as one does (it gives the focus before letting
                           the keyboard go; with WHEN ending in "-late" after). WHEN is when KEY
                           is let go: "before" alt is pressed, "between" alt and Tab, "during"
                           the switch (alt still down), "after" it, in the other window, or
                           "back" after switching back to the window with Tab pressed twice.
                           With busy, the process PID is stopped from then until KEY is let go
                           and the switch is done, as a program busy then. Fails when the focus
                           did not end where the switch should have put it
  x11-window.py focus-while-held TRIES KEY:WHERE ...
                           for each KEY, TRIES times: presses the computer's key KEY in the
                           window (as keydown has it) and lets it go where WHERE says: "child"
                           in a window of this script's inside the simulator's that has the
                           focus (its keys go no further); with the focus on the screen's root
                           and the keys going to the window under the pointer, "pointer-in"
                           with the pointer on the window, "pointer-elsewhere" once another
                           window has the focus, "pointer-out" once the pointer moved onto
                           another window. Then the focus (and the pointer) go back to the
                           window
  x11-window.py play PACE[:overlap] STEP ...
                           gives the window the input focus and plays the steps through X's test
                           extension, a step every PACE milliseconds, as a person types: NAME
                           presses the computer's key (an X keysym name: h, space, period, 1,
                           Caps_Lock) and lets it go after half the pace (at most 0.1 s), or with
                           overlap only after the next step, a quarter of the pace later, as fast
                           typists roll from key to key; +NAME presses the key and holds it
                           (Shift_L), -NAME lets it go; +mouse@X,Y presses the mouse's button at
                           those fractions of the window, move@X,Y moves it there, -mouse lets the
                           button go; +shortcut presses control+alt+Insert, a shortcut this script
                           grabs as another program does (which then holds the keyboard until
                           Insert is let go; fails when it did not get the keys), -shortcut lets
                           it go; wait:SECONDS waits. At the end it lets go of whatever is still
                           down and turns Caps Lock off, which the display keeps across programs
  x11-window.py type PACE[:GAP] TEXT
                           gives the window the input focus and types TEXT through X's test extension,
                           a key every PACE milliseconds, each let go GAP milliseconds before the next
                           goes down (half the pace by default; with 0 the release and the next press go
                           to the server in one request, as typing tools and a busy server make them):
                           capitals and shifted symbols with Shift_L held around their key, a line feed
                           with Return, and a character no key has (an emoji, "µ") with a key of no
                           symbols bound to it for the while, as typing tools and input methods do.
                           With GAP rollN, N keys go down before the first of them is let go (a
                           capital's shift just around its own press), as remote desktops send keys;
                           with a PACE of 0 all of it goes to the server in one request
  x11-window.py focus      gives the window the input focus
  x11-window.py frame      prints "WIDTHxHEIGHT+X+Y" of the window with the frame a
                           window manager put around it (the window itself without one)
  x11-window.py capture FILE.png
                           writes what the screen shows of the window: only the
                           part of it that is on screen
  x11-window.py screen FILE.png
                           writes the whole screen

The display is $DISPLAY. Exits 1 when there is no such window."""
import ctypes
import ctypes.util
import os
import signal
import struct
import sys
import time
import zlib

TITLE = b"Keyloom keyboard simulator"
KEY_PRESS, KEY_RELEASE = 2, 3
KEY_PRESS_MASK, KEY_RELEASE_MASK = 1 << 0, 1 << 1

xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
Window = ctypes.c_ulong
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = Window
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                            ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
xlib.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XStringToKeysym.restype = ctypes.c_ulong
xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                       ctypes.POINTER(Window)]
xlib.XGetGeometry.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4

xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                    ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XCreateSimpleWindow.restype = Window
xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
xlib.XMapRaised.argtypes = [ctypes.c_void_p, Window]
xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
xlib.XStoreName.argtypes = [ctypes.c_void_p, Window, ctypes.c_char_p]
REVERT_TO_PARENT = 2
xlib.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, Window, ctypes.c_int, ctypes.c_int,
                          ctypes.c_int]
xlib.XUngrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, Window]
xlib.XGrabKeyboard.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xlib.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
xlib.XWarpPointer.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_int, ctypes.c_int]
xlib.XMapWindow.argtypes = [ctypes.c_void_p, Window]
xlib.XQueryPointer.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window)] + \
    [ctypes.POINTER(ctypes.c_int)] * 4 + [ctypes.POINTER(ctypes.c_uint)]
xlib.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xlib.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
xlib.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
xlib.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.c_int]
GRAB_MODE_ASYNC, GRAB_SUCCESS, MOD1_MASK = 1, 0, 1 << 3
LOCK_MASK, CONTROL_MASK = 1 << 1, 1 << 2

xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFF


def test_extension():
    """X's test extension, which moves and presses the mouse as a person would."""
    try:
        xtest = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    except OSError:
        sys.exit("x11-window: libXtst is missing (scripts/install-deps installs libxtst6)")
    xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    return xtest


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
IS_VIEWABLE = 2


def viewable(display, window):
    attributes = XWindowAttributes()
    return bool(xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes))) and \
        attributes.map_state == IS_VIEWABLE


class XKeyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("root", Window), ("subwindow", Window),
                ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int), ("x_root", ctypes.c_int),
                ("y_root", ctypes.c_int), ("state", ctypes.c_uint), ("keycode", ctypes.c_uint),
                ("same_screen", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def children(display, window):
    root, parent = Window(), Window()
    found, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    if not xlib.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(found),
                           ctypes.byref(count)):
        return []
    result = [found[i] for i in range(count.value)]
    if found:
        xlib.XFree(found)
    return result


def find_window(display, window):
    name = ctypes.c_char_p()
    if xlib.XFetchName(display, window, ctypes.byref(name)) and name.value:
        matches = name.value.startswith(TITLE)
        xlib.XFree(name)
        if matches:
            return window
    for child in children(display, window):
        if (found := find_window(display, child)):
            return found
    return None


def parent(display, window):
    root, parent = Window(), Window()
    found, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    if not xlib.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(found),
                           ctypes.byref(count)):
        return None
    if found:
        xlib.XFree(found)
    return parent.value


def outermost(display, root, window):
    """The window's ancestor that is a child of the root: the frame a window manager reparents it into."""
    while (above := parent(display, window)) and above != root:
        window = above
    return window


def size(display, window, with_border=False):
    root = Window()
    x, y = ctypes.c_int(), ctypes.c_int()
    width, height, border, depth = (ctypes.c_uint() for _ in range(4))
    xlib.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y), ctypes.byref(width),
                      ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
    if with_border:
        return width.value + 2 * border.value, height.value + 2 * border.value, border.value
    return width.value, height.value


def capture(display, root, left, top, width, height, path):
    """Writes the rectangle of the root window (the screen) to a PNG."""
    address = xlib.XGetImage(display, root, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    if not address:
        sys.exit("x11-window: cannot read the screen")
    image = XImage.from_address(address)
    if image.bits_per_pixel != 32 or image.byte_order != 0:
        sys.exit(f"x11-window: unsupported screen format ({image.bits_per_pixel} bits a pixel)")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    rows = bytearray()
    for y in range(image.height):
        pixels = data[y * image.bytes_per_line:y * image.bytes_per_line + image.width * 4]  # B, G, R, unused
        row = bytearray(image.width * 3)
        row[0::3], row[1::3], row[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
        rows += b"\0" + row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def has_window_manager(display, root):
    """Whether a window manager announces itself on the root window, as the desktop's standard asks."""
    atom = xlib.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 0)
    kind, bits, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
        ctypes.c_void_p()
    xlib.XGetWindowProperty(display, root, atom, 0, 1, 0, 0, ctypes.byref(kind), ctypes.byref(bits),
                            ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
    if data:
        xlib.XFree(data)
    return count.value > 0


def keycode_of(display, name):
    keycode = xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(name.encode()))
    if not keycode:
        sys.exit(f"x11-window: no key for {name}")
    return keycode


def point_of(display, root, window, fractions):
    """The screen's point at the fractions X and Y of the window's width and height."""
    x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
    xlib.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    width, height = size(display, window)
    return x.value + round(width * float(fractions[0])), y.value + round(height * float(fractions[1]))


class Held:
    """What the person holds down, through X's test extension: the computer's keys NAME or SHIFT+NAME
    (X keysym names, pressed in that order and let go the other way round), or with mouse@X,Y the
    mouse's button at those fractions of the window."""

    def __init__(self, display, root, window, name):
        self.display, self.xtest = display, test_extension()
        self.point, self.keycodes = None, []
        if name.startswith("mouse@"):
            self.point = point_of(display, root, window, name.removeprefix("mouse@").split(","))
        else:
            self.keycodes = [keycode_of(display, part) for part in name.split("+")]

    def press(self):
        if self.point:
            self.xtest.XTestFakeMotionEvent(self.display, -1, *self.point, 0)
            self.xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
        for keycode in self.keycodes:
            self.xtest.XTestFakeKeyEvent(self.display, keycode, 1, 0)
        xlib.XSync(self.display, 0)

    def release(self):
        if self.point:
            self.xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)
        for keycode in reversed(self.keycodes):
            self.xtest.XTestFakeKeyEvent(self.display, keycode, 0, 0)
        xlib.XSync(self.display, 0)


def input_focus(display):
    """The window that has the input focus."""
    focus, revert = Window(), ctypes.c_int()
    xlib.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    return focus.value


def give_focus(display, window):
    xlib.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    xlib.XSync(display, 0)


def another_window(display, root):
    other = xlib.XCreateSimpleWindow(display, root, 0, 0, 200, 100, 0, 0, 0)
    xlib.XStoreName(display, other, b"another window")
    xlib.XMapRaised(display, other)
    xlib.XSync(display, 0)
    time.sleep(0.2)  # mapped, and managed by a window manager if there is one
    return other


def held_across_focus(display, root, name, seconds, into):
    """Presses the key NAME in the window that has the focus and holds it SECONDS before the focus goes to
    another window, where it is let go; or INTO: presses it in another window, and holds it SECONDS after
    the focus came back. Then the other window goes, and the focus is where it was."""
    focused = input_focus(display)
    other = another_window(display, root)
    first, second = (other, focused) if into else (focused, other)
    before, after = (0.1, seconds) if into else (seconds, 0.5)
    give_focus(display, first)
    time.sleep(0.1)
    keys = Held(display, root, None, name)
    keys.press()
    time.sleep(before)
    give_focus(display, second)
    time.sleep(after)
    keys.release()
    time.sleep(0.3)
    xlib.XDestroyWindow(display, other)
    xlib.XSync(display, 0)
    give_focus(display, focused)


def release_near_focus_loss(display, root, window, tries, program, cases):
    """A key let go just before the focus goes to another window is the person's release, and
    reaches the window; one still down when the focus goes is let go elsewhere."""
    xtest = test_extension()
    other = another_window(display, root)
    for case in cases:
        name, milliseconds, *busy = case.split(":")
        keycode, milliseconds, busy = keycode_of(display, name), float(milliseconds), busy == ["busy"]
        steps = [lambda: xtest.XTestFakeKeyEvent(display, keycode, 0, 0),
                 lambda: xlib.XSetInputFocus(display, other, REVERT_TO_PARENT, 0)]
        if milliseconds < 0:
            steps.reverse()
        for _ in range(tries):
            xlib.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
            xlib.XSync(display, 0)
            time.sleep(0.05)
            xtest.XTestFakeKeyEvent(display, keycode, 1, 0)
            xlib.XSync(display, 0)
            time.sleep(0.03)
            if busy:
                os.kill(program, signal.SIGSTOP)
            try:
                steps[0]()
                # Without a gap both go to the server in one request.
                if milliseconds:
                    xlib.XSync(display, 0)
                    time.sleep(abs(milliseconds) / 1000)
                steps[1]()
                xlib.XSync(display, 0)
            finally:
                if busy:
                    os.kill(program, signal.SIGCONT)
            time.sleep(0.05)
    xlib.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    xlib.XDestroyWindow(display, other)
    xlib.XSync(display, 0)


def wait_for_key(display, kind, keycode, what):
    """Reads this script's own events until the press or release (KIND) of the keycode comes, which its
    grab brings; the others it drops. WHAT names the grab's owner when it does not come."""
    event = XKeyEvent()
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        while xlib.XPending(display):
            xlib.XNextEvent(display, ctypes.byref(event))
            if event.type == kind and event.keycode == keycode:
                return
        time.sleep(0.005)
    sys.exit(f"x11-window: {what} did not get its key")


def modifier_state(display, root):
    """The modifiers down and locked, as the server has them (LOCK_MASK: Caps Lock)."""
    found, child = Window(), Window()
    x, y, window_x, window_y = (ctypes.c_int() for _ in range(4))
    mask = ctypes.c_uint()
    xlib.XQueryPointer(display, root, ctypes.byref(found), ctypes.byref(child), ctypes.byref(x), ctypes.byref(y),
                       ctypes.byref(window_x), ctypes.byref(window_y), ctypes.byref(mask))
    return mask.value


class OwnSwitcher:
    """Switches windows on alt+Tab as a window manager does, where none runs: the passive grab of the
    keybinding takes the keyboard as Tab goes down, the switcher holds it until alt is let go, and then
    gives the focus to the window chosen and lets the keyboard go (or the other way round, late)."""

    def __init__(self, display, root):
        self.display, self.root = display, root
        self.tab = keycode_of(display, "Tab")
        xlib.XGrabKey(display, self.tab, MOD1_MASK, root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
        xlib.XSync(display, 0)

    def tab_pressed(self):
        wait_for_key(self.display, KEY_PRESS, self.tab, "the switcher")
        if xlib.XGrabKeyboard(self.display, self.root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0) != GRAB_SUCCESS:
            sys.exit("x11-window: the switcher cannot take the keyboard")

    def alt_released(self, alt, chosen, late):
        wait_for_key(self.display, KEY_RELEASE, alt, "the switcher")
        steps = [lambda: chosen and xlib.XSetInputFocus(self.display, chosen, REVERT_TO_PARENT, 0),
                 lambda: xlib.XUngrabKeyboard(self.display, 0)]
        for step in reversed(steps) if late else steps:
            step()
        xlib.XSync(self.display, 0)

    def close(self):
        xlib.XUngrabKey(self.display, self.tab, MOD1_MASK, self.root)
        xlib.XSync(self.display, 0)


def switch_while_held(display, root, window, tries, program, cases):
    """A key held as alt+Tab switches windows is let go elsewhere, or during the switch, by the
    keyboard's owner of the moment; one let go before the switch is the person's release in the window."""
    xtest = test_extension()
    other = another_window(display, root)
    switcher = None if has_window_manager(display, root) else OwnSwitcher(display, root)
    alt, tab = keycode_of(display, "Alt_L"), keycode_of(display, "Tab")

    def key(keycode, pressed, pause=0.03):
        xtest.XTestFakeKeyEvent(display, keycode, pressed, 0)
        xlib.XSync(display, 0)
        time.sleep(pause)

    for case in cases:
        name, when, *rest = case.split(":")
        pressed, held = Held(display, root, window, name), float(rest[0]) if rest else 0.1
        busy = rest[1:] == ["busy"]
        late = when.endswith("-late")
        when = when.removesuffix("-late")
        if when not in ("before", "between", "during", "after", "back"):
            sys.exit(f"x11-window: unknown time to let go: {when}")
        for _ in range(tries):
            give_focus(display, window)
            time.sleep(0.1)
            pressed.press()
            time.sleep(held)
            if busy:
                os.kill(program, signal.SIGSTOP)
            try:
                if when == "before":
                    pressed.release()
                key(alt, 1, 0.02)
                if when == "between":
                    pressed.release()
                    time.sleep(0.02)
                key(tab, 1, 0)
                if switcher:
                    switcher.tab_pressed()
                time.sleep(0.05)
                key(tab, 0, 0.05)
                if when == "back":
                    key(tab, 1, 0.05)
                    key(tab, 0, 0.05)
                time.sleep(0.1)
                if when == "during":
                    pressed.release()
                    time.sleep(0.05)
                key(alt, 0, 0)
                if switcher:
                    switcher.alt_released(alt, None if when == "back" else other, late)
                time.sleep(0.2)
                expected = window if when == "back" else other
                if (focused := input_focus(display)) != expected:
                    sys.exit(f"x11-window: alt+Tab ({case}) left the focus on {focused:#x}, not {expected:#x}")
                if when in ("after", "back"):
                    pressed.release()
            finally:
                if busy:
                    os.kill(program, signal.SIGCONT)
            time.sleep(0.1)
    if switcher:
        switcher.close()
    give_focus(display, window)
    xlib.XDestroyWindow(display, other)
    xlib.XSync(display, 0)


class OtherShortcut:
    """Another program's shortcut, control+alt+Insert, which nothing else takes (with control and alt
    the function keys switch the server's screens, and reach no program): the passive grab of it on the
    screen, this script's, gives the keyboard to the script as Insert goes down and until it is let
    go, and the window that had the keys loses them meanwhile (it keeps the focus)."""

    def __init__(self, display, root):
        self.display, self.root = display, root
        self.keycodes = [keycode_of(display, name) for name in ("Control_L", "Alt_L", "Insert")]
        xlib.XGrabKey(display, self.keycodes[-1], CONTROL_MASK | MOD1_MASK, root, 0, GRAB_MODE_ASYNC,
                      GRAB_MODE_ASYNC)
        xlib.XSync(display, 0)

    def pressed(self, key):
        for keycode in self.keycodes:
            key(keycode, 1)
        wait_for_key(self.display, KEY_PRESS, self.keycodes[-1], "the shortcut's program")

    def released(self, key):
        for keycode in reversed(self.keycodes):
            key(keycode, 0)
        wait_for_key(self.display, KEY_RELEASE, self.keycodes[-1], "the shortcut's program")

    def close(self):
        xlib.XUngrabKey(self.display, self.keycodes[-1], CONTROL_MASK | MOD1_MASK, self.root)
        xlib.XSync(self.display, 0)


def play(display, root, window, pace, steps):
    """Types and touches as a person does, at a pace (a step every so many milliseconds): a key tapped
    goes down and up, or with overlap stays down until the next step has been taken, as fast typists
    press the next key before they let go of the last."""
    milliseconds, *how = pace.split(":")
    if how not in ([], ["overlap"]):
        sys.exit(f"x11-window: unknown pace {pace}")
    interval, overlap = float(milliseconds) / 1000, how == ["overlap"]
    xtest = test_extension()
    shortcut = OtherShortcut(display, root) if any(step.endswith("shortcut") for step in steps) else None
    keys_down, mouse_down, rolling = [], False, None

    def key(keycode, pressed):
        xtest.XTestFakeKeyEvent(display, keycode, pressed, 0)
        xlib.XSync(display, 0)
        if pressed:
            keys_down.append(keycode)
        elif keycode in keys_down:
            keys_down.remove(keycode)

    def mouse_to(fractions):
        xtest.XTestFakeMotionEvent(display, -1, *point_of(display, root, window, fractions.split(",")), 0)
        xlib.XSync(display, 0)

    give_focus(display, window)
    time.sleep(0.1)
    try:
        for step in steps:
            if step.startswith("wait:"):
                if rolling:
                    key(rolling, 0)
                    rolling = None
                time.sleep(float(step.removeprefix("wait:")))
                continue
            tapped = None
            if step.startswith("+mouse@"):
                mouse_to(step.removeprefix("+mouse@"))
                xtest.XTestFakeButtonEvent(display, 1, 1, 0)
                xlib.XSync(display, 0)
                mouse_down = True
            elif step.startswith("move@"):
                mouse_to(step.removeprefix("move@"))
            elif step == "-mouse":
                xtest.XTestFakeButtonEvent(display, 1, 0, 0)
                xlib.XSync(display, 0)
                mouse_down = False
            elif step == "+shortcut":
                shortcut.pressed(key)
            elif step == "-shortcut":
                shortcut.released(key)
            elif step[0] in "+-" and len(step) > 1:
                key(keycode_of(display, step[1:]), step[0] == "+")
            else:
                tapped = keycode_of(display, step)
                key(tapped, 1)
            pause = interval
            if rolling:
                time.sleep(interval / 4)
                key(rolling, 0)
                pause -= interval / 4
                rolling = None
            if tapped and overlap:
                rolling = tapped
            elif tapped:
                hold = min(interval / 2, 0.1)
                time.sleep(hold)
                key(tapped, 0)
                pause -= hold
            time.sleep(pause)
    finally:
        for keycode in reversed(list(keys_down)):
            key(keycode, 0)
        if mouse_down:
            xtest.XTestFakeButtonEvent(display, 1, 0, 0)
        if modifier_state(display, root) & LOCK_MASK:
            caps_lock = keycode_of(display, "Caps_Lock")
            key(caps_lock, 1)
            key(caps_lock, 0)
        if shortcut:
            shortcut.close()
        xlib.XSync(display, 0)


class Keymap:
    """The keys that type each character, as the server's keyboard map has them, and spare keys that
    type any other character once bound to it. Rebinding, a spare key is bound only around its press,
    as typing tools do: just before it goes down and back to nothing as it comes up, with no wait."""

    def __init__(self, display, rebinding=False):
        self.display, self.rebinding = display, rebinding
        low, high = ctypes.c_int(), ctypes.c_int()
        xlib.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        per = ctypes.c_int()
        count = high.value - low.value + 1
        table = xlib.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
        self.per, self.keys, self.spares, self.bound, self.turn = per.value, {}, [], {}, 0
        for index in range(count):
            keycode, symbols = low.value + index, table[index * per.value:(index + 1) * per.value]
            if not any(symbols) and keycode > low.value:
                self.spares.append(keycode)
            for level, symbol in enumerate(symbols[:2]):
                self.keys.setdefault(symbol, (keycode, level == 1))
        xlib.XFree(table)
        self.shift = keycode_of(display, "Shift_L")

    @staticmethod
    def keysym(character):
        code = ord(character)
        if character == "\n":
            return 0xFF0D  # Return
        return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x01000000 + code

    def key(self, character):
        """The keycode for the character and whether it needs shift; binds a spare key when none has it."""
        symbol = self.keysym(character)
        if symbol in self.keys:
            return self.keys[symbol]
        if not self.spares:
            sys.exit("x11-window: the keyboard map has no spare key")
        if not self.rebinding:
            if self.bound.get(self.spares[0]) != symbol:
                self.bind(self.spares[0], symbol)
                xlib.XSync(self.display, 0)
                time.sleep(0.05)  # every client takes in the new map before the key comes
            return self.spares[0], False
        # Each in turn, so that one still down (keys overlapping) is not rebound.
        keycode = self.spares[self.turn % min(len(self.spares), 8)]
        self.turn += 1
        self.bind(keycode, symbol)
        return keycode, False

    def released(self, keycode):
        """A key came up: a spare key bound only around its press is bound to nothing again."""
        if self.rebinding and self.bound.get(keycode):
            self.bind(keycode, 0)

    def bind(self, keycode, symbol):
        symbols = (ctypes.c_ulong * self.per)(*([symbol, symbol] + [0] * (self.per - 2)))
        xlib.XChangeKeyboardMapping(self.display, keycode, self.per, symbols, 1)
        self.bound[keycode] = symbol

    def close(self):
        for keycode, symbol in self.bound.items():
            if symbol:
                self.bind(keycode, 0)
        xlib.XSync(self.display, 0)


def type_text(display, window, pace, text):
    """Types TEXT as a typing tool does: each key pressed and let go at the pace, a capital with shift;
    with +rebind after the pace, a spare key bound to a character only around its press."""
    pace, rebinding = pace.removesuffix("+rebind"), pace.endswith("+rebind")
    milliseconds, _, gap = pace.partition(":")
    interval = float(milliseconds) / 1000
    rolled = int(gap.removeprefix("roll")) if gap.startswith("roll") else 0
    gap = float(gap) / 1000 if gap and not rolled else interval / 2
    xtest, keymap = test_extension(), Keymap(display, rebinding)

    def key(keycode, pressed):
        xtest.XTestFakeKeyEvent(display, keycode, pressed, 0)
        if not pressed:
            keymap.released(keycode)

    give_focus(display, window)
    time.sleep(0.1)
    try:
        if rolled:
            type_rolled(display, keymap, key, interval, rolled, text)
            return
        for character in text:
            keycode, shifted = keymap.key(character)
            if shifted:
                key(keymap.shift, 1)
            key(keycode, 1)
            xlib.XSync(display, 0)
            time.sleep(interval - gap)
            key(keycode, 0)
            if shifted:
                key(keymap.shift, 0)
            # Without a gap the release and the next press reach the server together.
            if gap:
                xlib.XSync(display, 0)
                time.sleep(gap)
        xlib.XSync(display, 0)
    finally:
        keymap.close()


def type_rolled(display, keymap, key, interval, rolled, text):
    """Types TEXT with up to ROLLED keys down at once, a key every INTERVAL seconds."""
    down = []

    def let_go():
        for keycode in down:
            key(keycode, 0)
        down.clear()

    for character in text:
        keycode, shifted = keymap.key(character)
        if keycode in down or len(down) == rolled:
            let_go()
        if shifted:
            key(keymap.shift, 1)
        key(keycode, 1)
        if shifted:
            key(keymap.shift, 0)
        down.append(keycode)
        if interval:
            xlib.XSync(display, 0)
            time.sleep(interval)
    let_go()
    xlib.XSync(display, 0)


def focus_while_held(display, root, window, tries, cases):
    """A key let go in a window inside the simulator's, or where the keys no longer follow the pointer
    into the window, is let go elsewhere; one let go where the keys follow the pointer into the window
    is the person's."""
    other = another_window(display, root)
    child = xlib.XCreateSimpleWindow(display, window, 0, 0, 16, 16, 0, 0, 0)
    xlib.XSelectInput(display, child, KEY_PRESS_MASK | KEY_RELEASE_MASK)
    xlib.XMapWindow(display, child)
    xlib.XSync(display, 0)
    width, height = size(display, window)

    def pointer_to(target, x, y):
        xlib.XWarpPointer(display, 0, target, 0, 0, 0, 0, x, y)
        xlib.XSync(display, 0)
        time.sleep(0.05)

    def focus(target):
        give_focus(display, target)
        time.sleep(0.1)

    for case in cases:
        name, where = case.split(":")
        pressed = Held(display, root, window, name)
        if where not in ("child", "pointer-in", "pointer-elsewhere", "pointer-out"):
            sys.exit(f"x11-window: unknown place to let go: {where}")
        for _ in range(tries):
            pointer_to(window, width // 2, height // 3)
            focus(root if where.startswith("pointer") else window)
            pressed.press()
            time.sleep(0.05)
            if where == "child":
                focus(child)
            elif where == "pointer-elsewhere":
                focus(other)
            elif where == "pointer-out":
                pointer_to(other, 100, 50)
            pressed.release()
            time.sleep(0.1)
            pointer_to(window, width // 2, height // 3)
            focus(window)
    xlib.XDestroyWindow(display, child)
    xlib.XDestroyWindow(display, other)
    xlib.XSync(display, 0)


def main():
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("x11-window: cannot open the display")
    root = xlib.XDefaultRootWindow(display)
    if sys.argv[1] == "other":
        focused = input_focus(display)
        other = another_window(display, root)
        give_focus(display, other)
        time.sleep(float(sys.argv[2]))
        xlib.XDestroyWindow(display, other)
        xlib.XSync(display, 0)
        if focused != other:
            give_focus(display, focused)
        return
    if sys.argv[1] in ("held-elsewhere", "held-into"):
        held_across_focus(display, root, sys.argv[2], float(sys.argv[3]), into=sys.argv[1] == "held-into")
        return
    if sys.argv[1] in ("keydown", "keyup"):
        keys = Held(display, root, None, sys.argv[2])
        keys.press() if sys.argv[1] == "keydown" else keys.release()
        return
    if sys.argv[1] == "wm":
        for _ in range(50):
            if has_window_manager(display, root):
                return
            time.sleep(0.1)
        sys.exit("x11-window: no window manager runs on the display")
    window = None
    for _ in range(50):
        if (window := find_window(display, root)):
            break
        time.sleep(0.1)
    if not window:
        sys.exit("x11-window: the simulator's window is not on the display")
    # Named before it is mapped: under a window manager the window shows (and
    # can take the focus) only once the manager has framed it.
    for _ in range(50):
        if viewable(display, window):
            break
        time.sleep(0.1)
    if sys.argv[1] == "geometry":
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        xlib.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        width, height = size(display, window)
        screen_width, screen_height = size(display, root)
        print(f"{width}x{height}+{x.value}+{y.value} {screen_width}x{screen_height}")
    elif sys.argv[1] == "release-near-focus-loss":
        release_near_focus_loss(display, root, window, int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:])
    elif sys.argv[1] == "switch-while-held":
        switch_while_held(display, root, window, int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:])
    elif sys.argv[1] == "play":
        play(display, root, window, sys.argv[2], sys.argv[3:])
    elif sys.argv[1] == "type":
        type_text(display, window, sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "focus":
        give_focus(display, window)
    elif sys.argv[1] == "focus-while-held":
        focus_while_held(display, root, window, int(sys.argv[2]), sys.argv[3:])
    elif sys.argv[1] == "frame":
        frame = outermost(display, root, window)
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        xlib.XTranslateCoordinates(display, frame, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        width, height, border = size(display, frame, with_border=True)
        print(f"{width}x{height}+{x.value - border}+{y.value - border}")
    elif sys.argv[1] == "screen":
        width, height = size(display, root)
        capture(display, root, 0, 0, width, height, sys.argv[2])
    elif sys.argv[1] == "title":
        name = ctypes.c_char_p()
        xlib.XFetchName(display, window, ctypes.byref(name))
        print(name.value.decode())
        xlib.XFree(name)
    elif sys.argv[1] in ("press", "move"):
        xtest = test_extension()
        xtest.XTestFakeMotionEvent(display, -1, *point_of(display, root, window, sys.argv[2:4]), 0)
        if sys.argv[1] == "press":
            xtest.XTestFakeButtonEvent(display, 1, 1, 0)
        xlib.XSync(display, 0)
    elif sys.argv[1] == "release":
        test_extension().XTestFakeButtonEvent(display, 1, 0, 0)
        xlib.XSync(display, 0)
    elif sys.argv[1] == "key":
        keycode = keycode_of(display, sys.argv[2])
        for kind, mask in ((KEY_PRESS, KEY_PRESS_MASK), (KEY_RELEASE, KEY_RELEASE_MASK)):
            event = XKeyEvent(type=kind, send_event=1, display=display, window=window, root=root,
                              keycode=keycode, same_screen=1)
            xlib.XSendEvent(display, window, 1, mask, ctypes.byref(event))
        xlib.XFlush(display)
    elif sys.argv[1] == "capture":
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        xlib.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        width, height = size(display, window)
        screen_width, screen_height = size(display, root)
        left, top = max(0, x.value), max(0, y.value)
        right, bottom = min(screen_width, x.value + width), min(screen_height, y.value + height)
        if right <= left or bottom <= top:
            sys.exit("x11-window: the window is not on the screen")
        capture(display, root, left, top, right - left, bottom - top, sys.argv[2])
    else:
        sys.exit(f"x11-window: unknown command {sys.argv[1]}")


main()
