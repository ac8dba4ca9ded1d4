"""The X server ends under the running program, in each of its states: the process ends by itself, with
exit code 1 (not 0, since the user did not end it, and not by a signal), after one line on stderr, and soon
after the server."""

import signal
import time
import unittest

import xharness as xh
import program as kp
from probe import PROBE

LOST = r'^kestavin: lost the connection to display ":\d+"$'
GL_1_0 = {"MESA_GL_VERSION_OVERRIDE": "1.0"}


class DisplayLostTest(xh.WindowTestCase, unittest.TestCase):
    def end_server(self, program, how, state):
        """Ends the server with the signal and checks how the program ended."""
        self.assertEnded(program, self.xvfb.end(how), f"{state}, {how.name}")

    def assertEnded(self, program, since, state):
        """Exit code 1 and one line on stderr; prints the time from `since` to the end."""
        code = program.wait_exit(timeout=10 * kp.SLOWDOWN)
        took = time.monotonic() - since
        self.assertEqual(code, 1, f"exit status {code} (negative: a signal); stderr: {program.stderr_text}")
        lines = program.stderr_text.splitlines()
        self.assertEqual(len(lines), 1, program.stderr_text)
        self.assertRegex(lines[0], LOST)
        print(f"{state}: ended {took * 1000:.0f} ms after the server")

    def test_program_ends_with_exit_code_one_when_the_server_ends(self):
        # (state, keys typed, whether to wait for their picture, environment, signal to the server)
        cases = [
            ("waiting", "", True, None, signal.SIGTERM),
            ("waiting", "", True, None, signal.SIGKILL),
            ("flashing", "E\r", True, None, signal.SIGTERM),
            ("flashing", "J\r", True, None, signal.SIGKILL),
            ("right after a route key", "B", False, None, signal.SIGKILL),
            ("alert box up", "", False, GL_1_0, signal.SIGTERM),
        ]
        for state, keys, settle, env, how in cases:
            with self.subTest(state=state, signal=how.name):
                self.new_server()
                program, window = kp.open_program(self, env=env)
                if env:
                    xh.find_window(self.display, "Alert")
                kp.type_keys(self.display, keys)
                if settle:
                    problem = kp.wait_for_picture(window, kp.expected_picture(keys))
                    self.assertIsNone(problem, problem)
                self.end_server(program, how, state)

    def test_probe_ends_with_exit_code_one_while_the_error_box_is_up(self):
        probe = self.start([PROBE, "error"])
        probe.wait_for_line("error-line")
        xh.find_window(self.display, "Unhandled Error #5")
        self.end_server(probe, signal.SIGKILL, "error box up")
        self.assertNotIn("after", probe.seen + probe.read_lines(quiet=0.1))

    def test_probe_ends_with_exit_code_one_when_the_server_ends_during_start_up(self):
        # The probe stops itself once its window and OpenGL context exist, before any platform thread
        # runs; the server ends while it is stopped, and then it goes on.
        probe = self.start([PROBE, "start-up"])
        probe.wait_for_line("^start-up$")
        self.assertTrue(xh.wait_until_process(probe, xh.is_stopped), "the probe ended instead of holding")
        self.assertNotIn("program", xh.thread_names(probe.pid))
        self.xvfb.end(signal.SIGKILL)
        probe.process.send_signal(signal.SIGCONT)
        self.assertEnded(probe, time.monotonic(), "during start-up")

    def test_probe_slow_to_stop_still_says_one_line(self):
        # Each step of the probe takes 1.5 s without a look at the exit: the stop waits for it in silence.
        probe = self.start([PROBE, "slow", "1.5"])
        probe.wait_for_line("^ready$")
        xh.find_window(self.display, "Untitled")
        self.end_server(probe, signal.SIGKILL, "slow to stop")


if __name__ == "__main__":
    unittest.main()
