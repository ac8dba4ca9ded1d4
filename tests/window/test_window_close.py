"""Ends of the process: the close button while the program waits for a key or polls, and no display; and
the display named on the command line."""

import unittest

import xharness as xh
from probe import PROBE


class WindowCloseTest(xh.WindowTestCase, unittest.TestCase):
    def test_close_button_ends_process_with_exit_code_zero(self):
        # "wait" sits in ReadKeyChar; "keys" polls without waiting.
        for routine in ["wait", "keys"]:
            with self.subTest(routine=routine):
                probe = self.start([PROBE, routine])
                probe.wait_for_line("ready")
                window = xh.find_window(self.display, "Untitled")
                xh.send_wm_delete(self.display, window)
                self.assertEndsCleanly(probe)
                self.assertTrue(xh.window_gone(self.display, window, timeout=2))

    def test_close_button_while_error_box_is_up_ends_process(self):
        probe = self.start([PROBE, "error"])
        probe.wait_for_line("error-line")
        xh.find_window(self.display, "Unhandled Error #5")
        xh.send_wm_delete(self.display, xh.find_window(self.display, "Untitled"))
        self.assertEndsCleanly(probe)
        self.assertNotIn("after", probe.seen + probe.read_lines(quiet=0.1))

    def test_display_argument_names_the_display(self):
        # As glutInit reads it: "-display NAME" wins over $DISPLAY, here unset.
        probe = self.start([PROBE, "wait", "-display", self.xvfb.name], display_name=None)
        probe.wait_for_line("ready")
        xh.send_wm_delete(self.display, xh.find_window(self.display, "Untitled"))
        self.assertEndsCleanly(probe)

    def test_without_display_one_line_error_and_failure_exit(self):
        for name, display in [("no DISPLAY", None), ("no server there", ":4242")]:
            with self.subTest(name):
                probe = self.start([PROBE, "wait"], display_name=display)
                code = probe.wait_exit()
                self.assertGreater(code, 0, "a failure exit code, not a signal")
                lines = probe.stderr_text.splitlines()
                self.assertEqual(len(lines), 1, probe.stderr_text)
                self.assertRegex(lines[0], r"^kestavin: cannot open display")


if __name__ == "__main__":
    unittest.main()
