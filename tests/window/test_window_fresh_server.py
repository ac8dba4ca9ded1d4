"""Start-up on an X server that nobody else uses, as xvfb-run starts one: without -noreset it resets when
its last client leaves, and a connection made during the reset fails. The test makes no connection of its
own until the program is up (its thread named "program" exists only once the window does); then the window
must show the start-up screen, and ESC ends the program as usual. The race is short: the server and the
program share one CPU, which makes it show in about half the starts where it exists, and there are
several starts."""

import os
import unittest

import xharness as xh
import program as kp

STARTS = 10
# Any CPU this test may use; the server and the program take turns on it.
SHARED_CPU = {min(os.sched_getaffinity(0))}


class FreshServerTest(unittest.TestCase):
    def start_once(self):
        """None when the program came up on a fresh server and showed the start-up screen, else what went
        wrong."""
        with xh.Xvfb(reset=True, cpus=SHARED_CPU) as server:
            program = xh.Program([kp.PROGRAM], server.name, cpus=SHARED_CPU)
            try:
                if not xh.wait_until_process(program, xh.has_thread("program"), timeout=10 * kp.SLOWDOWN):
                    return f"exit status {program.wait_exit()}: {program.stderr_text.strip()}"
                dpy = xh.connect(server.name)
                try:
                    window = kp.program_window(dpy)
                    problem = kp.wait_for_picture(window, kp.expected_picture(""))
                    if problem:
                        return problem
                    kp.type_keys(dpy, "\x1b")
                    code = program.wait_exit(timeout=10 * kp.SLOWDOWN)
                    if code != 0 or program.stderr_text:
                        return f"ESC gave exit status {code}; stderr: {program.stderr_text.strip()}"
                    return None
                finally:
                    xh.close_quietly(dpy)
            finally:
                program.stop()

    def test_every_start_shows_the_start_up_screen(self):
        failures = []
        for start in range(1, STARTS + 1):
            problem = self.start_once()
            if problem:
                failures.append(f"start {start}: {problem}")
        if failures:
            self.fail(f"{len(failures)} of {STARTS} starts failed:\n" + "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
