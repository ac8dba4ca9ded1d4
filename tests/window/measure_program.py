"""Measures the finished program in a window under Xvfb and prints the figures (not a test: timings vary
with the machine):
  - CPU time while the program waits for a key, over 5 s: the whole process and each named thread
    (the program thread is "program", the frame maker "presentation", the window thread carries the
    process's name);
  - the same while lamps flash, where the program polls the keyboard without pause by design;
  - time from a route key press (XTEST) to the change showing in the window's pixels, median and worst
    of 20.
Run after ./scripts/test.sh (or set KESTAVIN_PROGRAM and KESTAVIN_SCREEN_AFTER_KEYS to other builds):
    python3 tests/window/measure_program.py"""

import os
import statistics
import sys
import time

import xharness as xh

# By default the programs of the test command's build (./scripts/test.sh builds them in build/).
TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
os.environ.setdefault("KESTAVIN_PROGRAM", os.path.join(TOP, "build", "app", "kestavin"))
os.environ.setdefault("KESTAVIN_SCREEN_AFTER_KEYS",
                      os.path.join(TOP, "build", "tests", "tools", "screen_after_keys"))

import program as kp  # noqa: E402


class _Session:
    """Just enough of a test case for program.open_program: a display and programs stopped at the end."""

    def __init__(self, server):
        self.xvfb = server
        self.display = xh.connect(server.name)
        self.programs = []

    def start(self, command, env=None):
        started = xh.Program(command, self.xvfb.name, env=env)
        self.programs.append(started)
        return started

    def close(self):
        for started in self.programs:
            started.stop()
        self.display.close()


def thread_cpu_seconds(pid):
    """{thread name: user plus system CPU seconds} of every thread of the process."""
    result = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as comm:
                name = comm.read().strip()
            with open(f"/proc/{pid}/task/{tid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except FileNotFoundError:
            continue
        ticks = int(fields[11]) + int(fields[12])
        result[f"{name} ({tid})"] = ticks / os.sysconf("SC_CLK_TCK")
    return result


def cpu_over(pid, seconds):
    """Share of one core used by the whole process and by each thread during the next `seconds`."""
    process_before = xh.cpu_seconds(pid)
    threads_before = thread_cpu_seconds(pid)
    time.sleep(seconds)
    process = (xh.cpu_seconds(pid) - process_before) / seconds
    threads = {name: (used - threads_before.get(name, 0.0)) / seconds
               for name, used in thread_cpu_seconds(pid).items()}
    return process, threads


def print_cpu(title, process, threads):
    print(f"{title}: whole process {process * 100:.2f} % of one core")
    for name, share in sorted(threads.items()):
        print(f"    thread {name}: {share * 100:.2f} %")


def measure_cpu(seconds=5.0):
    with xh.Xvfb() as server:
        session = _Session(server)
        try:
            started, window = kp.open_program(session)
            problem = kp.wait_for_picture(window, kp.expected_picture(""))
            if problem:
                raise AssertionError(problem)
            time.sleep(1.0)  # let start-up settle
            print_cpu(f"waiting for a key, over {seconds:.0f} s", *cpu_over(started.pid, seconds))
            kp.type_keys(session.display, "E\r")
            problem = kp.wait_for_picture(window, kp.expected_picture("E\r"))
            if problem:
                raise AssertionError(problem)
            print_cpu(f"lamps flashing (route E), over {seconds:.0f} s", *cpu_over(started.pid, seconds))
        finally:
            session.close()


def measure_key_to_pixel(presses=20):
    """Alternates routes A and B and times each press until a pixel that differs between them changes."""
    routes = ["a", "b"]
    pictures = [kp.expected_picture(route) for route in routes]
    first, second = pictures[0].lit, pictures[1].lit
    index = next(i for i in range(kp.WIDTH * kp.HEIGHT)
                 if any(a[i] != b[i] for a, b in zip(first, second)))
    x, y = index % kp.WIDTH, index // kp.WIDTH
    with xh.Xvfb() as server:
        session = _Session(server)
        try:
            _, window = kp.open_program(session)
            kp.type_keys(session.display, routes[0])
            xh.wait_for_pixel(window, x, y, pictures[0].colour_at(x, y), timeout=5)
            times = []
            for n in range(1, presses + 1):
                time.sleep(0.1)  # a fresh press each time, not one queued behind the last frame
                route = n % 2
                start = time.monotonic()
                kp.type_keys(session.display, routes[route])
                xh.wait_for_pixel(window, x, y, pictures[route].colour_at(x, y), timeout=5)
                times.append(time.monotonic() - start)
            return (x, y), times
        finally:
            session.close()


def main():
    measure_cpu()
    where, times = measure_key_to_pixel()
    times = [t * 1000 for t in times]
    print(f"route key to pixel {where}: median {statistics.median(times):.1f} ms, worst {max(times):.1f} ms, "
          f"best {min(times):.1f} ms over {len(times)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
