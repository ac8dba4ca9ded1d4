"""When GLEW cannot start (Mesa told to offer OpenGL 1.0 only), a box titled "Alert" shows GLEW's error text
over the start-up screen, and start-up goes on beneath it. The box closes like any message box with one OK
button: by ENTER, space, ESC or a click on OK, and the key that closes it goes no further."""

import time
import unittest

from Xlib import X

import xharness as xh
import program as kp
from probe import PROBE

GL_1_0 = {"MESA_GL_VERSION_OVERRIDE": "1.0"}
# GLEW's text for a context of OpenGL 1.0 (GLEW_ERROR_GL_VERSION_10_ONLY).
GLEW_TEXT = "GL 1.1 and up are not supported"
# Below the program's window (at (10, 10), 640 x 480), so that each window shows whole.
BOX_PLACE = (10, 520)
# The OK button: 75 x 23, centred, 16 pixels above the box's bottom edge (message_box_window.cpp).
OK_FROM_BOTTOM = 16 + 23 // 2

# (name, how the box is closed: a key's name, or None for a click on OK)
CLOSINGS = [("ENTER", "Return"), ("space", "space"), ("ESC", "Escape"), ("click", None)]


def grab_box(box):
    """The box's size and pixels."""
    width, height = xh.size(box)
    return width, height, box.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data


def drawn_box(box):
    """The box's size and pixels once it has been drawn: its frame arrives in one piece, so the first
    pixel of its light background tells."""
    deadline = time.monotonic() + 5 * kp.SLOWDOWN
    while xh.pixel(box, 1, 1) == (0, 0, 0):
        if time.monotonic() > deadline:
            raise AssertionError("the box was not drawn")
        time.sleep(0.01)
    return grab_box(box)


class AlertTest(xh.WindowTestCase, unittest.TestCase):
    def open_alert(self, command, env=None):
        """Starts the command; its box titled "Alert", moved off the program's window."""
        program = self.start(command, env=env)
        box = xh.find_window(self.display, "Alert", timeout=10 * kp.SLOWDOWN)
        xh.move_window(self.display, box, *BOX_PLACE)
        return program, box

    def close(self, box, key):
        if key is None:
            width, height = xh.size(box)
            xh.click(self.display, box, width // 2, height - OK_FROM_BOTTOM)
        else:
            xh.press(self.display, key)
        self.assertTrue(xh.window_gone(self.display, box, timeout=5 * kp.SLOWDOWN), "the box is still up")

    def end_by_escape(self, program, window):
        """ESC in the window ends the program as usual, and its window goes."""
        xh.focus(self.display, window)
        xh.press(self.display, "Escape")
        self.assertEndsCleanly(program, timeout=10 * kp.SLOWDOWN)
        self.assertTrue(xh.window_gone(self.display, window, timeout=5 * kp.SLOWDOWN))

    def test_box_shows_glew_error_over_the_start_up_screen(self):
        # The box's text, drawn by the same code for a box that the probe opens with GLEW's text.
        probe, reference = self.open_alert([PROBE, "alert", GLEW_TEXT])
        expected = drawn_box(reference)
        self.close(reference, "Return")
        probe.wait_for_line("^answered$")
        self.end_by_escape(probe, xh.find_window(self.display, "Untitled"))

        program, box = self.open_alert([kp.PROGRAM], env=GL_1_0)
        self.assertEqual(xh.window_title(box), "Alert")
        window = kp.program_window(self.display)
        problem = kp.wait_for_picture(window, kp.expected_picture(""))
        self.assertIsNone(problem, problem)
        shown = drawn_box(box)
        self.assertEqual(shown[:2], expected[:2], "box size")
        self.assertTrue(shown == expected, f"the box does not show {GLEW_TEXT!r}")
        # While the box is up it takes every key, wherever the focus is: the route key goes nowhere.
        kp.type_keys(self.display, "B")
        self.close(box, "Escape")
        kp.type_keys(self.display, "\r")
        problem = kp.wait_for_picture(window, kp.expected_picture("\r"))
        self.assertIsNone(problem, problem)
        self.end_by_escape(program, window)

    def close_on_fresh_server(self, command, key, focus, env=None):
        """Starts the command on a server of its own and closes its box by the key (None: a click on OK)
        with the focus on the box or on the window; the command and its window, which then has the
        focus."""
        self.new_server()
        program, box = self.open_alert(command, env=env)
        window = kp.program_window(self.display)
        xh.focus(self.display, box if focus == "box" else window)
        self.close(box, key)
        xh.focus(self.display, window)
        return program, window

    def test_box_closes_by_enter_space_escape_and_click_and_the_program_goes_on(self):
        for name, key in CLOSINGS:
            with self.subTest(closed_by=name):
                program, window = self.close_on_fresh_server([kp.PROGRAM], key, "box", env=GL_1_0)
                # A route key and ENTER work at once; had ESC reached the program, it would have ended.
                kp.type_keys(self.display, "B\r")
                problem = kp.wait_for_picture(window, kp.expected_picture("B\r"))
                self.assertIsNone(problem, problem)
                self.end_by_escape(program, window)

    def test_key_that_closes_the_box_goes_no_further(self):
        # The probe reads no key while its box is up and echoes every key after: the first one it sees
        # must be the one typed after the box closed. Under a window manager the box has the focus; the
        # program's window passes on what it gets while the box is up.
        for name, key in CLOSINGS:
            if key is None:
                continue  # a click is no key
            for focus in ["box", "window"]:
                with self.subTest(closed_by=name, focus=focus):
                    probe, window = self.close_on_fresh_server([PROBE, "alert", GLEW_TEXT], key, focus)
                    probe.wait_for_line("^answered$")
                    xh.press(self.display, "period")
                    self.assertEqual(probe.wait_for_line("^key"), "key 46")
                    self.end_by_escape(probe, window)

if __name__ == "__main__":
    unittest.main()
