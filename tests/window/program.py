"""The finished program in a real window: where the tests find it, the pictures it should show after a key
script (made by tests/tools/screen_after_keys from the software screen), and an exact comparison of the
window's pixels with them."""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X

import xharness as xh

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from ppm_to_png import read_netpbm  # noqa: E402

PROGRAM = os.environ.get("KESTAVIN_PROGRAM", "")
SCREEN_AFTER_KEYS = os.environ.get("KESTAVIN_SCREEN_AFTER_KEYS", "")
SANITIZERS = xh.SANITIZERS
SANITIZED = xh.SANITIZED
SLOWDOWN = xh.SLOWDOWN

for _name, _path in [("KESTAVIN_PROGRAM", PROGRAM), ("KESTAVIN_SCREEN_AFTER_KEYS", SCREEN_AFTER_KEYS)]:
    if not _path or not os.access(_path, os.X_OK):
        sys.exit(f"{_name} must name the built program (run these tests through ctest)")

WIDTH, HEIGHT = 640, 480
FLASH_SLOT = 2
TITLE = "Untitled"


def is_flashing(keys):
    """Whether lamps flash once the key script is used up: ENTER last, in one of the routes E to L."""
    route = "D"
    for key in keys.upper():
        if "A" <= key <= "L":
            route = key
    return keys.endswith("\r") and route >= "E"


class Picture:
    """The screen the program should show: colour planes (red, green, blue) and the attribute of each
    pixel. When lamps flash, the window may show the lamps of the flash slot lit or dark."""

    def __init__(self, keys, rgb, attributes):
        self.keys = keys
        self.flashing = is_flashing(keys)
        self.attributes = attributes
        self.lit = (rgb[0::3], rgb[1::3], rgb[2::3])
        if self.flashing:
            dark = bytearray(rgb)
            for index, attribute in enumerate(attributes):
                if attribute == FLASH_SLOT:
                    dark[3 * index:3 * index + 3] = b"\0\0\0"
            self.dark = (bytes(dark[0::3]), bytes(dark[1::3]), bytes(dark[2::3]))
        else:
            self.dark = None

    def pixels_of(self, attribute):
        return [(i % WIDTH, i // WIDTH) for i, a in enumerate(self.attributes) if a == attribute]

    def colour_at(self, x, y):
        index = y * WIDTH + x
        return tuple(plane[index] for plane in self.lit)


_pictures = {}


def expected_picture(keys):
    """The picture after the key script (characters as typed, ENTER as "\\r"), from the software screen."""
    if keys not in _pictures:
        with tempfile.TemporaryDirectory() as folder:
            ppm = os.path.join(folder, "screen.ppm")
            pgm = os.path.join(folder, "screen.pgm")
            subprocess.run([SCREEN_AFTER_KEYS, keys, ppm, pgm], check=True, timeout=60 * SLOWDOWN,
                           stdout=subprocess.DEVNULL)
            magic, width, height, rgb = read_netpbm(ppm)
            assert (magic, width, height) == ("P6", WIDTH, HEIGHT), (magic, width, height)
            magic, width, height, attributes = read_netpbm(pgm)
            assert (magic, width, height) == ("P5", WIDTH, HEIGHT), (magic, width, height)
            _pictures[keys] = Picture(keys, rgb, attributes)
    return _pictures[keys]


class ProgramTestCase(xh.WindowTestCase):
    """WindowTestCase with the check that the program's window shows the picture after a key script."""

    def assertShows(self, window, keys):
        problem = wait_for_picture(window, expected_picture(keys))
        self.assertIsNone(problem, problem)


def flash_lamp_pixel(picture):
    """A pixel of the lamps in the flash slot: the middle one of them."""
    lamps = picture.pixels_of(FLASH_SLOT)
    assert lamps, f"keys {picture.keys!r} draw no lamp in the flash slot"
    return lamps[len(lamps) // 2]


def grab(window):
    """The window's pixels as colour planes (red, green, blue)."""
    data = window.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF).data
    return data[2::4], data[1::4], data[0::4]


def _first_difference(expected, actual):
    for index in range(WIDTH * HEIGHT):
        want = tuple(plane[index] for plane in expected)
        got = tuple(plane[index] for plane in actual)
        if want != got:
            wrong = sum(1 for i in range(WIDTH * HEIGHT)
                        if any(e[i] != a[i] for e, a in zip(expected, actual)))
            return f"first wrong pixel ({index % WIDTH}, {index // WIDTH}): expected {want}, actual {got}; " \
                   f"{wrong} wrong pixel(s)"
    return None


def mismatch(picture, planes):
    """None when the planes show the picture exactly (with the flash slot's lamps lit or dark while they
    flash), else where they differ."""
    if planes == picture.lit or (picture.dark is not None and planes == picture.dark):
        return None
    text = "lit: " + _first_difference(picture.lit, planes)
    if picture.dark is not None:
        text += "; dark: " + _first_difference(picture.dark, planes)
    return f"window differs from the screen after keys {picture.keys!r}: {text}"


def wait_for_picture(window, picture, timeout=5.0):
    """Waits until the window shows the picture; None then, else the last difference seen."""
    deadline = time.monotonic() + timeout * SLOWDOWN
    while True:
        problem = mismatch(picture, grab(window))
        if problem is None or time.monotonic() > deadline:
            return problem
        time.sleep(0.02)


def open_program(case, env=None):
    """Starts the program in the test case's Xvfb; its window once it shows the graphics screen."""
    program = case.start([PROGRAM], env=env)
    return program, program_window(case.display)


def program_window(dpy):
    """The program's window once it shows the graphics screen, moved fully onto the screen and focused."""
    window = xh.find_window(dpy, TITLE, timeout=10 * SLOWDOWN)
    xh.wait_for_size(window, (WIDTH, HEIGHT), timeout=10 * SLOWDOWN)
    # Without a window manager the window opens at (-1, -1), and X reads no pixels off the screen.
    xh.move_window(dpy, window, 10, 10)
    xh.focus(dpy, window)
    return window


def type_keys(dpy, keys):
    """Types the key script: letters as typed (upper case with Shift), ENTER for "\\r", ESC for "\\x1b"."""
    for key in keys:
        if key == "\r":
            xh.press(dpy, "Return")
        elif key == "\x1b":
            xh.press(dpy, "Escape")
        elif key.isupper():
            xh.press(dpy, key.lower(), ("Shift_L",))
        else:
            xh.press(dpy, key)
