"""The finished program in a real window: the start-up screen, routes chosen and their signal aspects
shown pixel for pixel as the software screen has them, the flashing lamps' rhythm, and the two ends (ESC
and the close button), each with exit code 0."""

import time
import unittest

import xharness as xh
import program as kp

# After its first, every flash phase lasts 8 clock steps of 1/18.2 s, and a phase starts right after a
# step, so the program changes the lamps on a fixed grid. A frame shows a change up to 32 ms later, and
# under a busy machine the presentation can fall behind further now and then; a program thread held off the
# processor across a step moves the rest of the grid one step (55 ms) later. A change counts as on time
# when it may have been seen within ON_TIME_SECONDS behind the grid; a few late changes are hiccups of the
# presentation, while a wrong rhythm drifts off the grid and makes most changes late: over 50 phases a
# phase of 7 or 9 steps drifts by 2.7 s, and one of 8 steps at 18 instead of 18.2 steps a second by 0.24 s.
FLASH_PHASE_SECONDS = 8 / 18.2
ON_TIME_SECONDS = 0.15
FLASH_SAMPLING_SECONDS = 51 * FLASH_PHASE_SECONDS


def lateness_on_grid(changes, period):
    """How late each change was at least, in seconds behind the grid of `period` that runs through the
    earliest of them. Changes are numbered along the grid by the time since the one before, so that one
    missed while the sampler stalled counts; each change seen flips the colour, so the step is odd."""
    middles = [(earliest + latest) / 2 for earliest, latest, _ in changes]
    numbers = [0]
    for before, after in zip(middles, middles[1:]):
        steps = (after - before) / period
        numbers.append(numbers[-1] + max(1, 2 * round((steps - 1) / 2) + 1))
    # No change shows before the program makes it, so the grid lies no later than any change's latest time.
    grid_start = min(latest - n * period for (_, latest, _), n in zip(changes, numbers))
    return [earliest - n * period - grid_start for (earliest, _, _), n in zip(changes, numbers)]


class ProgramWindowTest(xh.WindowTestCase, unittest.TestCase):
    def assertShows(self, window, keys):
        problem = kp.wait_for_picture(window, kp.expected_picture(keys))
        self.assertIsNone(problem, problem)

    def flash_changes(self, window, x, y, seconds):
        """The pixel's colour changes seen while sampling it for `seconds`, as (earliest, latest, colour):
        the change happened on the screen after the start of the last grab that showed the old colour and
        before the end of the first grab that showed the new one. Every grab is time-stamped on both sides,
        so a stall of this sampler or of the X server widens that span instead of moving the change."""
        changes = []
        start = time.monotonic()
        last = xh.pixel(window, x, y)
        last_start = start
        while True:
            before = time.monotonic()
            seen = xh.pixel(window, x, y)
            after = time.monotonic()
            if seen != last:
                changes.append((last_start, after, seen))
                last = seen
            last_start = before
            if after - start > seconds:
                return changes
            time.sleep(0.002)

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
        changes = self.flash_changes(window, x, y, FLASH_SAMPLING_SECONDS)
        colours = {colour for _, _, colour in changes}
        self.assertEqual(colours, {lit, (0, 0, 0)}, "the lamp alternates between its colour and black")
        # The first change seen may end the first phase, which is up to one step shorter than the rest.
        lateness = lateness_on_grid(changes[1:], FLASH_PHASE_SECONDS)
        self.assertGreaterEqual(len(lateness), 40, f"changes at {changes}")
        late = [round(seconds, 3) for seconds in lateness if seconds > ON_TIME_SECONDS]
        print(f"flash changes: {len(lateness)}, lateness behind the grid of 8 steps: "
              f"most {max(lateness):.3f} s, {len(late)} over {ON_TIME_SECONDS} s")
        self.assertLessEqual(len(late), len(lateness) // 10,
                             f"changes late behind a grid of {FLASH_PHASE_SECONDS:.4f} s: "
                             f"{[round(seconds, 3) for seconds in lateness]}")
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
