"""The finished program in a real window: the start-up screen, routes chosen and their signal aspects
shown pixel for pixel as the software screen has them, the flashing lamps' rhythm, and the two ends (ESC
and the close button), each with exit code 0."""

import time
import unittest

import flash_sampler
import xharness as xh
import program as kp


class ProgramWindowTest(kp.ProgramTestCase, unittest.TestCase):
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
        x, y = kp.flash_lamp_pixel(picture)
        changes, jumps, verdict = flash_sampler.sample(window, x, y)
        print(f"flash rhythm: {verdict.summary}; the clock jumped {len(jumps)} time(s)")
        self.assertEqual({colour for _, _, colour in changes}, {picture.colour_at(x, y), (0, 0, 0)},
                         "the lamp alternates between its colour and black")
        self.assertTrue(verdict.enough, f"too few changes seen well: {verdict.summary}")
        self.assertIsNone(verdict.problem, verdict.problem)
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
