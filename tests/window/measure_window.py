"""Measures the window platform with the probe under Xvfb and prints the figures (not a test: timings
vary with the machine):
  - CPU time of the whole process while the program thread waits in ReadKeyChar, over 5 s;
  - time from a key press (XTEST) to the change showing in the window's pixels, median and worst of 20.
Run after ./scripts/test.sh (or set KESTAVIN_WINDOW_PROBE to another build):
    python3 tests/window/measure_window.py"""

import os
import statistics
import sys
import time

import xharness as xh

# By default the probe of the test command's build (./scripts/test.sh builds it in build/).
TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
os.environ.setdefault("KESTAVIN_WINDOW_PROBE", os.path.join(TOP, "build", "tests", "window", "window_probe"))

from probe import PROBE  # noqa: E402

WHITE = (255, 255, 255)
RED = (170, 0, 0)


def measure_idle_cpu(seconds=5.0):
    with xh.Xvfb() as server:
        probe = xh.Program([PROBE, "wait"], server.name)
        try:
            probe.wait_for_line("ready")
            time.sleep(1.0)  # let start-up settle
            before = xh.cpu_seconds(probe.pid)
            time.sleep(seconds)
            used = xh.cpu_seconds(probe.pid) - before
            return used / seconds
        finally:
            probe.stop()


def measure_key_to_pixel(presses=20):
    with xh.Xvfb() as server:
        dpy = xh.connect(server.name)
        probe = xh.Program([PROBE, "keys"], server.name)
        try:
            probe.wait_for_line("ready")
            window = xh.find_window(dpy, "Untitled")
            xh.wait_for_size(window, (640, 480))
            xh.focus(dpy, window)
            times = []
            for n in range(1, presses + 1):
                time.sleep(0.1)  # a fresh press each time, not one queued behind the last frame
                expected = WHITE if n % 2 == 1 else RED
                start = time.monotonic()
                xh.press(dpy, "x")
                xh.wait_for_pixel(window, 50, 50, expected, timeout=2)
                times.append(time.monotonic() - start)
            return times
        finally:
            probe.stop()
            dpy.close()


def main():
    cpu = measure_idle_cpu()
    print(f"CPU while waiting in ReadKeyChar: {cpu * 100:.2f} % of one core")
    times = [t * 1000 for t in measure_key_to_pixel()]
    print(f"key press to pixels: median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms, "
          f"best {min(times):.1f} ms over {len(times)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
