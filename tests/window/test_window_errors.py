"""The run-time error report: a message box titled with the error number after the failing step, whose
Yes goes on with the next step and whose No ends the program with exit code 0; by key and by mouse."""

import unittest

import xharness as xh
from probe import PROBE

WHITE = (255, 255, 255)

# The box's buttons sit side by side, centred, 16 pixels above its bottom edge; each 75 x 23 with a gap
# of 10 (platform/window/message_box_window.cpp).
BUTTON_CENTRE_FROM_BOTTOM = 16 + 23 // 2


def button_centre(box, answer):
    width, height = xh.size(box)
    offset = 10 // 2 + 75 // 2
    x = width // 2 - offset if answer == "Yes" else width // 2 + offset
    return x, height - BUTTON_CENTRE_FROM_BOTTOM


class WindowErrorTest(xh.WindowTestCase, unittest.TestCase):
    def open_error_box(self):
        probe = self.start([PROBE, "error"])
        probe.wait_for_line("error-line")
        window = xh.find_window(self.display, "Untitled")
        box = xh.find_window_matching(self.display, r"Unhandled Error #\d+")
        xh.focus(self.display, window)
        return probe, window, box

    def test_box_names_the_error_number(self):
        probe, _, box = self.open_error_box()
        self.assertEqual(xh.window_title(box), "Unhandled Error #5")
        # The box waits: the step after the failing one has not run.
        self.assertEqual(probe.read_lines(quiet=0.3), [])

    def test_yes_goes_on_with_the_next_step(self):
        for how in ["key", "mouse"]:
            with self.subTest(how=how):
                probe, window, box = self.open_error_box()
                # Keys other than Y and N while the box is up go to it and not to the program; ESC, ENTER
                # and space, which close a box with one button, do not answer this one.
                for key in ["a", "Escape", "Return", "space"]:
                    xh.press(self.display, key)
                if how == "key":
                    xh.press(self.display, "y")
                else:
                    xh.click(self.display, box, *button_centre(box, "Yes"))
                probe.wait_for_line("^after$")
                self.assertTrue(xh.window_gone(self.display, box, timeout=2))
                xh.wait_for_pixel(window, 50, 50, WHITE, timeout=2)
                xh.press(self.display, "b")
                self.assertEqual(probe.wait_for_line("^key"), "key 98")
                xh.send_wm_delete(self.display, window)
                self.assertEndsCleanly(probe)

    def test_no_ends_the_program_with_exit_code_zero(self):
        for how in ["key", "mouse"]:
            with self.subTest(how=how):
                probe, window, box = self.open_error_box()
                if how == "key":
                    xh.press(self.display, "n")
                else:
                    xh.click(self.display, box, *button_centre(box, "No"))
                self.assertEndsCleanly(probe)
                self.assertNotIn("after", probe.seen + probe.read_lines(quiet=0.1))
                self.assertTrue(xh.window_gone(self.display, window, timeout=2))


if __name__ == "__main__":
    unittest.main()
