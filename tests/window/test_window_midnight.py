"""The lamps flash on across midnight. The program's clock runs a whole number of seconds ahead of the
system's (libfaketime, preloaded into the program alone), so that its local midnight comes a few seconds
after the lamps start flashing: the phase that spans midnight ends at the first reading after it, and the
phases go on from there, each stretch on its own grid of 8-step phases."""

import datetime
import glob
import time
import unittest

import flash_rhythm
import flash_sampler
import program as kp

# Debian's libfaketime, which scripts/setup.sh installs for the tests.
FAKETIME_LIBRARIES = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
# From the program's start until it shows route E; a slower start is tried again with twice the time.
START_SECONDS = 1.5 * kp.SLOWDOWN
TRIES = 3
# ENTER comes this many whole phases and half a phase before midnight: the sampler sees enough changes to
# judge the stretch before midnight too, and midnight cuts its phase to half, so that the grid after it
# lies half a phase from the one before, where a program that ignored midnight would not put it.
PHASES_BEFORE_MIDNIGHT = flash_rhythm.MIN_JUDGED + 6
# The phases then end at the steps 4, 12, 20, ... before midnight; ENTER aims at the middle of a step.
ENTER_BEFORE_MIDNIGHT = (8 * PHASES_BEFORE_MIDNIGHT + 3.5) * flash_rhythm.STEP


def seconds_to_next_local_midnight(wall):
    now = datetime.datetime.fromtimestamp(wall).astimezone()
    midnight = (now + datetime.timedelta(days=1)).replace(hour=0, minute=0, second=0, microsecond=0)
    return midnight.timestamp() - wall


class MidnightTest(kp.ProgramTestCase, unittest.TestCase):
    def start_before_midnight(self, lead):
        """Starts the program with its clock ahead so that its midnight comes `lead` seconds from now;
        (program, clock offset, time.monotonic() of its midnight)."""
        wall, now = time.time(), time.monotonic()
        offset = round(seconds_to_next_local_midnight(wall) - lead)
        env = {
            "LD_PRELOAD": FAKETIME_LIBRARIES[0],
            "FAKETIME": f"{offset:+d}",
            # The platform's waits and freeglut's timers keep the real monotonic clock.
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            # AddressSanitizer wants its runtime first among the libraries, before the preloaded one.
            "ASAN_OPTIONS": "detect_leaks=0:verify_asan_link_order=0",
        }
        program = self.start([kp.PROGRAM], env=env)
        midnight = now + seconds_to_next_local_midnight(wall + offset)
        return program, offset, midnight

    def test_lamps_flash_on_across_midnight(self):
        self.assertTrue(FAKETIME_LIBRARIES, "libfaketime is missing: run scripts/setup.sh test")
        start_seconds = START_SECONDS
        for _ in range(TRIES):
            program, offset, midnight = self.start_before_midnight(start_seconds + ENTER_BEFORE_MIDNIGHT)
            window = kp.program_window(self.display)
            kp.type_keys(self.display, "E")
            self.assertShows(window, "E")
            enter = midnight - ENTER_BEFORE_MIDNIGHT
            if time.monotonic() < enter:
                break
            # The start took longer than allowed for.
            program.stop()
            self.new_server()
            start_seconds *= 2
        else:
            self.fail(f"the program never showed route E {ENTER_BEFORE_MIDNIGHT:.1f} s before its midnight")
        with open(f"/proc/{program.pid}/maps") as maps:
            self.assertIn("libfaketime", maps.read(), "the program's clock is its own")
        time.sleep(enter - time.monotonic())
        kp.type_keys(self.display, "\r")
        self.assertShows(window, "E\r")
        picture = kp.expected_picture("E\r")
        x, y = kp.flash_lamp_pixel(picture)
        changes, jumps, verdict = flash_sampler.sample(window, x, y, clock_offset=offset,
                                                       at_least_until=midnight)
        print(f"flash rhythm across midnight: {verdict.summary}")
        at_midnight = [number for number, (earliest, latest) in enumerate(jumps)
                       if earliest <= midnight <= latest]
        self.assertTrue(at_midnight, f"the program's clock jumped at {jumps}, not at its midnight {midnight}")
        self.assertTrue(verdict.enough, f"too few changes seen well: {verdict.summary}")
        self.assertIsNone(verdict.problem, verdict.problem)
        # The phase that spans midnight ends at the first reading after it, so the phases after midnight
        # start there: their grid has a point at midnight, give or take how late changes showed. The
        # stretch after the n-th jump is the (n + 1)-th.
        before_midnight, after_midnight = verdict.grids[at_midnight[0]:at_midnight[0] + 2]
        self.assertIsNotNone(after_midnight, verdict.summary)
        later = (after_midnight - midnight + 0.005) % flash_rhythm.PHASE - 0.005
        if before_midnight is not None:
            cut = (after_midnight - before_midnight) % flash_rhythm.PHASE / flash_rhythm.STEP
            print(f"midnight cut its phase to {cut:.1f} steps")
        print(f"the grid after midnight has a point {later * 1000:.0f} ms after it")
        self.assertLessEqual(later, flash_rhythm.ON_TIME,
                             f"the nearest point of the grid after midnight is {later:.3f} s after it")
        kp.type_keys(self.display, "\x1b")
        self.assertEndsCleanly(program, timeout=10 * kp.SLOWDOWN)


if __name__ == "__main__":
    unittest.main()
