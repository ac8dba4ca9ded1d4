"""The finished program in a real window: the start-up screen, routes chosen and their signal aspects
shown pixel for pixel as the software screen has them, the flashing lamps' rhythm, and the two ends (ESC
and the close button), each with exit code 0."""

import statistics
import time
import unittest

import xharness as xh
import program as kp


class ProgramWindowTest(xh.WindowTestCase, unittest.TestCase):
    def assertShows(self, window, keys):
        problem = kp.wait_for_picture(window, kp.expected_picture(keys))
        self.assertIsNone(problem, problem)

    def flash_change_times(self, window, x, y, seconds):
        """The times at which the pixel changed colour while sampling it for `seconds`."""
        changes = []
        last = xh.pixel(window, x, y)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            seen = xh.pixel(window, x, y)
            if seen != last:
                changes.append((time.monotonic(), seen))
                last = seen
            time.sleep(0.002)
        return changes

    def test_routes_and_aspects_as_the_software_screen_shows_them(self):
        program, window = kp.open_program(self)
        self.assertShows(window, "")
        # (keys typed now, whole script so far): lower and upper case, ignored keys, ENTER in routes that
        # flash (G green, K yellow) and in one that does not (A, twice), and the chosen route again.
        typed = ""
        for keys in ["b", "1 m", "G", "\r", "k\r", "a\r", "\r", "A"]:
            typed += keys
            kp.type_keys(self.display, keys)
            self.assertShows(window, typed)
        # The arrows and function keys have no character; they too change nothing.
        for name in ["Up", "F1"]:
            xh.press(self.display, name)
        time.sleep(0.2)
        self.assertIsNone(kp.mismatch(kp.expected_picture(typed), kp.grab(window)))
        kp.type_keys(self.display, "\x1b")
        self.assertEndsCleanly(program, timeout=10 * kp.SLOWDOWN)
        self.assertTrue(xh.window_gone(self.display, window, timeout=2))

    def test_lamps_flash_about_every_0_44_seconds(self):
        # Route E flashes the green lamps of signals 2 and 4 together.
        program, window = kp.open_program(self)
        kp.type_keys(self.display, "E\r")
        picture = kp.expected_picture("E\r")
        self.assertShows(window, "E\r")
        lamps = picture.pixels_of(kp.FLASH_SLOT)
        self.assertTrue(lamps, "route E draws lamps in the flash slot")
        x, y = lamps[len(lamps) // 2]
        lit = picture.colour_at(x, y)
        changes = self.flash_change_times(window, x, y, 3.2)
        colours = {colour for _, colour in changes}
        self.assertEqual(colours, {lit, (0, 0, 0)}, "the lamp alternates between its colour and black")
        intervals = [b[0] - a[0] for a, b in zip(changes, changes[1:])]
        self.assertGreaterEqual(len(intervals), 4, f"changes at {changes}")
        # A phase is 8 clock steps (0.44 s); frames come every 32 ms, and Xvfb and sanitizers are slow.
        for interval in intervals:
            self.assertTrue(0.3 <= interval <= 0.6, f"intervals {intervals}")
        print(f"flash intervals: median {statistics.median(intervals):.3f} s, "
              f"{min(intervals):.3f} to {max(intervals):.3f} s")
        # Both lamps of the slot flash in step: the whole picture is the lit or the dark one throughout.
        for _ in range(10):
            problem = kp.mismatch(picture, kp.grab(window))
            self.assertIsNone(problem, problem)
            time.sleep(0.05)
        # ESC while lamps flash ends the program too.
        kp.type_keys(self.display, "\x1b")
        self.assertEndsCleanly(program, timeout=10 * kp.SLOWDOWN)

    def test_close_button_ends_with_exit_code_zero(self):
        # While the program waits for a key, and while it polls with lamps flashing.
        for keys in ["", "J\r"]:
            with self.subTest(keys=keys):
                program, window = kp.open_program(self)
                kp.type_keys(self.display, keys)
                self.assertShows(window, keys)
                xh.send_wm_delete(self.display, window)
                self.assertEndsCleanly(program, timeout=10 * kp.SLOWDOWN)
                self.assertTrue(xh.window_gone(self.display, window, timeout=2))


if __name__ == "__main__":
    unittest.main()
