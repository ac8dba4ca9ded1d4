"""Ends of the process: the close button while the program waits for a key, polls or is slow to stop, and
no display; and the display named on the command line."""

import unittest

import xharness as xh
from probe import PROBE

# A display name with no server behind it.
NO_SERVER = ":4242"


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

    def test_close_button_while_the_program_is_slow_to_stop(self):
        # A program thread that takes a while to stop is waited for in silence; one that takes longer
        # than a few seconds, as a hang would, is reported once on stderr.
        waiting = "kestavin: waiting for the program to stop\n"
        for seconds, stderr in [("1.5", ""), ("7", waiting)]:
            with self.subTest(seconds=seconds):
                probe = self.start([PROBE, "slow", seconds])
                probe.wait_for_line("ready")
                xh.send_wm_delete(self.display, xh.find_window(self.display, "Untitled"))
                code = probe.wait_exit(timeout=float(seconds) + xh.DEFAULT_TIMEOUT)
                self.assertEqual(code, 0, f"exit status {code}; stderr: {probe.stderr_text}")
                self.assertEqual(probe.stderr_text, stderr)

    def test_display_argument_wins_over_the_environment(self):
        # As glutInit reads it: "-display NAME" names the display, whatever $DISPLAY says.
        for environment in [None, NO_SERVER, self.xvfb.name]:
            with self.subTest(DISPLAY=environment):
                probe = self.start([PROBE, "wait", "-display", self.xvfb.name], display_name=environment)
                probe.wait_for_line("ready")
                xh.send_wm_delete(self.display, xh.find_window(self.display, "Untitled"))
                self.assertEndsCleanly(probe)
        # And a display named there that has no server fails even when $DISPLAY has one.
        probe = self.start([PROBE, "wait", "-display", NO_SERVER])
        self.assertFailsToOpen(probe, NO_SERVER)

    def test_without_display_one_line_error_and_exit_code_one(self):
        for name, display in [("no DISPLAY", None), ("no server there", NO_SERVER)]:
            with self.subTest(name):
                probe = self.start([PROBE, "wait"], display_name=display)
                self.assertFailsToOpen(probe, display or "")

    def assertFailsToOpen(self, probe, name):
        code = probe.wait_exit()
        self.assertEqual(code, 1, f"exit status {code}; stderr: {probe.stderr_text}")
        self.assertEqual(probe.stderr_text, f'kestavin: cannot open display "{name}"\n')


if __name__ == "__main__":
    unittest.main()
