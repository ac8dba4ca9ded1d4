"""A random storm of key presses in the real window: the program stays alive, keeps showing exactly what
the software screen shows for the route chosen after it, and its memory does not grow.

The storm holds letters of both cases, digits, blanks and punctuation, arrows and the other keys without
a character, function keys, Ctrl and Alt with letters, and ENTER, in bursts of up to 40 presses (the key
buffer holds 15). It never holds ESC, nor anything that types ESC: Ctrl with [ or with 3 gives character
27, and Alt+F4 could close the window under a window manager.

KESTAVIN_STORM_SEED and KESTAVIN_STORM_PRESSES repeat or resize a run."""

import os
import random
import time
import unittest

import xharness as xh
import program as kp

LETTERS = [chr(c) for c in range(ord("a"), ord("z") + 1)]
PLAIN_KEYS = LETTERS + [str(d) for d in range(10)] + ["space", "minus", "period", "comma", "slash"]
NO_CHARACTER_KEYS = ["Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next", "Insert", "Delete"]
FUNCTION_KEYS = [f"F{n}" for n in range(1, 13)]

PRESSES = int(os.environ.get("KESTAVIN_STORM_PRESSES", "1500" if kp.SANITIZED else "3000"))
WARM_UP_PRESSES = PRESSES // 10

# Memory is compared after a warm-up, so that start-up, the X connection's buffers, Mesa's frames and the
# heap arenas of every thread are in place. What may still move is the heap's own bookkeeping and pages that
# the allocator keeps or hands back; 2 MiB covers that, while a leak of a few KiB a press would show.
# AddressSanitizer holds freed blocks in a quarantine (256 MiB by default, and every drawing call that takes
# a string frees a copy of it), so the program runs with a 4 MiB quarantine and the bound allows for that
# and for shadow memory.
# ThreadSanitizer's runtime takes about 34 MiB more for its own tables once, at a moment that depends on
# the threads' scheduling: within the warm-up in most runs, after it in some (seen under a loaded machine);
# the bound allows for that step, so there only a gross leak shows.
if "address" in kp.SANITIZERS:
    RSS_TOLERANCE_KIB = 16 * 1024
    PROGRAM_ENV = {"ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                          "quarantine_size_mb=4"]))}
elif "thread" in kp.SANITIZERS:
    RSS_TOLERANCE_KIB = 48 * 1024
    PROGRAM_ENV = None
else:
    RSS_TOLERANCE_KIB = 2 * 1024
    PROGRAM_ENV = None


def random_press(rng):
    """(key name, modifiers held) of one storm press."""
    kind = rng.random()
    if kind < 0.35:
        return rng.choice(PLAIN_KEYS), ()
    if kind < 0.50:
        return rng.choice(LETTERS), ("Shift_L",)
    if kind < 0.60:
        return rng.choice(LETTERS), ("Control_L",)
    if kind < 0.70:
        return rng.choice(LETTERS), ("Alt_L",)
    if kind < 0.80:
        return rng.choice(NO_CHARACTER_KEYS), ()
    if kind < 0.88:
        return rng.choice(FUNCTION_KEYS), ()
    return "Return", ()


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


class KeyStormTest(xh.WindowTestCase, unittest.TestCase):
    def storm(self, rng, presses):
        sent = 0
        while sent < presses:
            burst = min(rng.choice([1, 3, 8, 20, 40]), presses - sent)
            for _ in range(burst):
                name, modifiers = random_press(rng)
                xh.press(self.display, name, modifiers)
            sent += burst
            time.sleep(rng.uniform(0.0, 0.03))
            self.assertIsNone(self.program.process.poll(), f"program ended after {sent} presses")

    def settle_on_route(self, letter):
        """Chooses the route and waits until the window shows it and nothing queued changes it any more.
        The press is repeated when a full key buffer dropped it."""
        picture = kp.expected_picture(letter)
        problem = None
        for _ in range(3):
            kp.type_keys(self.display, letter)
            problem = kp.wait_for_picture(self.window, picture, timeout=3)
            if problem is None:
                break
        self.assertIsNone(problem, problem)
        # Keys still in the buffer behind an earlier press of the same letter would change the picture.
        time.sleep(0.5 * kp.SLOWDOWN)
        problem = kp.wait_for_picture(self.window, picture, timeout=0)
        self.assertIsNone(problem, problem)

    def test_storm_leaves_program_alive_showing_the_next_route(self):
        seed = int(os.environ.get("KESTAVIN_STORM_SEED", str(random.randrange(1 << 32))))
        print(f"key storm: seed {seed}, {PRESSES} presses")
        rng = random.Random(seed)
        self.program, self.window = kp.open_program(self, env=PROGRAM_ENV)

        self.storm(rng, WARM_UP_PRESSES)
        self.settle_on_route("c")
        before = resident_kib(self.program.pid)

        started = time.monotonic()
        self.storm(rng, PRESSES - WARM_UP_PRESSES)
        print(f"storm of {PRESSES - WARM_UP_PRESSES} presses took {time.monotonic() - started:.1f} s")
        route = rng.choice("ABCDEFGHIJKL")
        self.settle_on_route(route)
        after = resident_kib(self.program.pid)
        print(f"VmRSS {before} KiB after the warm-up, {after} KiB after the storm")
        self.assertLessEqual(after - before, RSS_TOLERANCE_KIB)

        kp.type_keys(self.display, "\r")
        problem = kp.wait_for_picture(self.window, kp.expected_picture(route + "\r"))
        self.assertIsNone(problem, f"route {route}: {problem}")
        self.assertIsNone(self.program.process.poll())

        xh.send_wm_delete(self.display, self.window)
        self.assertEndsCleanly(self.program, timeout=10 * kp.SLOWDOWN)


if __name__ == "__main__":
    unittest.main()
