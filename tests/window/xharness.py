"""Helpers for tests that drive a real window under Xvfb: start a display, find a window by its title,
type with XTEST, click, read pixels, close a window as a window manager does, and read a process's CPU
time. Every wait has a time limit, so a test fails instead of hanging."""

import os
import queue
import re
import subprocess
import sys
import threading
import time

SYSTEM_PYTHON = "/usr/bin/python3"
try:
    from Xlib import X, XK, display as xdisplay, protocol
    from Xlib.ext import xtest
except ImportError:
    # python3-xlib is Debian's package and only the system's Python has it; another python3 first on PATH
    # (pyenv, a virtual environment) does not, so run the script again with the system's.
    if sys.executable != SYSTEM_PYTHON and os.access(SYSTEM_PYTHON, os.X_OK):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    raise

# Sanitizer builds run several times slower; every wait scales with this.
SANITIZERS = os.environ.get("KESTAVIN_SANITIZE", "")
SANITIZED = bool(SANITIZERS)
SLOWDOWN = 4 if SANITIZED else 1
DEFAULT_TIMEOUT = 10.0 * SLOWDOWN


def run_on(cpus):
    """For subprocess.Popen's preexec_fn: the child runs on these CPUs only (None: wherever it likes).
    Two processes on one CPU take turns, which brings out races between them that several CPUs hide."""
    if cpus is None:
        return None
    return lambda: os.sched_setaffinity(0, cpus)


class Xvfb:
    """An Xvfb server on a free display number, for the life of a `with` block. With `reset`, it resets
    whenever its last client leaves, as xvfb-run starts it; by default it does not (-noreset)."""

    def __init__(self, screen="1024x768x24", reset=False, cpus=None):
        self.screen = screen
        self.reset = reset
        self.cpus = cpus
        self.process = None
        self.name = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp"]
            + ([] if self.reset else ["-noreset"]),
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=run_on(self.cpus))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()
        return self

    def end(self, signal_number):
        """Ends the server with the signal; the time.monotonic() at which it had ended."""
        self.process.send_signal(signal_number)
        self.process.wait(timeout=DEFAULT_TIMEOUT)
        return time.monotonic()

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False


class Program:
    """A program started on a display, with its stdout read line by line in the background; with `cpus`,
    it runs on those CPUs only."""

    def __init__(self, command, display_name, env=None, stdin=False, cpus=None):
        environment = dict(os.environ)
        environment.update(env or {})
        if display_name is None:
            environment.pop("DISPLAY", None)
        else:
            environment["DISPLAY"] = display_name
        self.process = subprocess.Popen(
            command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            stdin=subprocess.PIPE if stdin else subprocess.DEVNULL, preexec_fn=run_on(cpus))
        self.lines = queue.Queue()
        self.seen = []
        self.stderr_text = ""
        self._reader = threading.Thread(target=self._read_stdout, daemon=True)
        self._reader.start()
        self._error_reader = threading.Thread(target=self._read_stderr, daemon=True)
        self._error_reader.start()

    def _read_stdout(self):
        for raw in self.process.stdout:
            self.lines.put(raw.decode(errors="replace").rstrip("\n"))

    def _read_stderr(self):
        self.stderr_text = self.process.stderr.read().decode(errors="replace")

    @property
    def pid(self):
        return self.process.pid

    def wait_for_line(self, pattern, timeout=DEFAULT_TIMEOUT):
        """The first unread line matching the regular expression; lines before it are kept in `seen`."""
        deadline = time.monotonic() + timeout
        while True:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise AssertionError(f"no line matching {pattern!r} within {timeout} s; seen {self.seen}")
            try:
                line = self.lines.get(timeout=min(remaining, 0.1))
            except queue.Empty:
                if self.process.poll() is not None and self.lines.empty():
                    self._error_reader.join(timeout=2)
                    raise AssertionError(f"program ended with status {self.process.returncode} before a line "
                                         f"matching {pattern!r}; seen {self.seen}; stderr: {self.stderr_text}")
                continue
            self.seen.append(line)
            if re.search(pattern, line):
                return line

    def read_lines(self, quiet=0.3, timeout=DEFAULT_TIMEOUT):
        """Every line that arrives until none has come for `quiet` seconds."""
        result = []
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=quiet)
            except queue.Empty:
                break
            self.seen.append(line)
            result.append(line)
        return result

    def send_line(self, text):
        self.process.stdin.write((text + "\n").encode())
        self.process.stdin.flush()

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The exit status (negative for a signal); fails when the program is still running then."""
        try:
            code = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"program still running after {timeout} s")
        self._error_reader.join(timeout=2)
        return code

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for stream in (self.process.stdout, self.process.stderr, self.process.stdin):
            if stream:
                stream.close()


def thread_names(pid):
    """The names of the process's threads (as pthread_setname_np set them); empty once it has ended."""
    names = []
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return names
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                names.append(comm.read().strip())
        except OSError:
            continue
    return names


def wait_until_process(program, condition, timeout=DEFAULT_TIMEOUT):
    """Polls /proc (without an X connection of the test's own) until condition(pid) holds: True then,
    False when the process ended first; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition(program.pid):
            return True
        if program.process.poll() is not None:
            return False
        time.sleep(0.001)
    raise AssertionError(f"process {program.pid} still running, condition not met after {timeout} s")


def has_thread(name):
    return lambda pid: name in thread_names(pid)


def stat_fields(pid):
    """The fields of /proc/<pid>/stat after the command name, the state first."""
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()


def is_stopped(pid):
    """Whether the process is stopped by a signal (state T)."""
    try:
        return stat_fields(pid)[0] == "T"
    except OSError:
        return False


def close_quietly(dpy):
    """Closes a connection whose server may have gone."""
    try:
        dpy.close()
    except Exception:
        pass


def connect(display_name, timeout=DEFAULT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            return xdisplay.Display(display_name)
        except Exception:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)


def window_title(window):
    try:
        name = window.get_wm_name()
    except Exception:
        return None
    if isinstance(name, bytes):
        name = name.decode(errors="replace")
    return name


def find_window(dpy, title, timeout=DEFAULT_TIMEOUT):
    """The mapped top-level window with this exact title."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for window in dpy.screen().root.query_tree().children:
            try:
                if window_title(window) == title and window.get_attributes().map_state == X.IsViewable:
                    return window
            except Exception:
                continue
        time.sleep(0.02)
    raise AssertionError(f"no window titled {title!r} within {timeout} s; titles: {top_level_titles(dpy)}")


def find_window_matching(dpy, pattern, timeout=DEFAULT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for window in dpy.screen().root.query_tree().children:
            title = window_title(window)
            if title and re.fullmatch(pattern, title):
                try:
                    if window.get_attributes().map_state == X.IsViewable:
                        return window
                except Exception:
                    continue
        time.sleep(0.02)
    raise AssertionError(f"no window titled like {pattern!r} within {timeout} s; titles: {top_level_titles(dpy)}")


def top_level_titles(dpy):
    return [t for t in (window_title(w) for w in dpy.screen().root.query_tree().children) if t]


def window_gone(dpy, window, timeout=DEFAULT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if window.id not in [w.id for w in dpy.screen().root.query_tree().children]:
            return True
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return True
        except Exception:
            return True
        time.sleep(0.02)
    return False


def size(window):
    geometry = window.get_geometry()
    return geometry.width, geometry.height


def wait_for_size(window, expected, timeout=DEFAULT_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if size(window) == expected:
            return expected
        time.sleep(0.02)
    return size(window)


def move_window(dpy, window, x, y):
    """Moves a top-level window (no window manager) and waits until it stands there."""
    window.configure(x=x, y=y)
    dpy.sync()
    deadline = time.monotonic() + 5
    while True:
        origin = window.translate_coords(dpy.screen().root, 0, 0)
        if (origin.x, origin.y) == (-x, -y):
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"the window did not move to ({x}, {y})")
        time.sleep(0.02)


def focus(dpy, window):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    dpy.sync()


def keycode(dpy, name):
    """The keycode of a key named by its X keysym name ("a", "Return", "F1", "Control_L") or one
    character."""
    keysym = XK.string_to_keysym(name)
    if keysym == 0 and len(name) == 1:
        keysym = ord(name)
    code = dpy.keysym_to_keycode(keysym)
    if code == 0:
        raise AssertionError(f"no keycode for {name!r}")
    return code


def press(dpy, name, modifiers=()):
    """Presses and releases a key with the modifier keys held, as XTEST input."""
    held = [keycode(dpy, m) for m in modifiers]
    for code in held:
        xtest.fake_input(dpy, X.KeyPress, code)
    code = keycode(dpy, name)
    xtest.fake_input(dpy, X.KeyPress, code)
    xtest.fake_input(dpy, X.KeyRelease, code)
    for code in reversed(held):
        xtest.fake_input(dpy, X.KeyRelease, code)
    dpy.sync()


def click(dpy, window, x, y):
    """A left click at (x, y) of the window."""
    origin = window.translate_coords(dpy.screen().root, 0, 0)
    xtest.fake_input(dpy, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
    dpy.sync()
    xtest.fake_input(dpy, X.ButtonPress, 1)
    xtest.fake_input(dpy, X.ButtonRelease, 1)
    dpy.sync()


def pixel(window, x, y):
    """The (red, green, blue) at (x, y) of the window, 8 bits each."""
    data = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return data[2], data[1], data[0]


def wait_for_pixel(window, x, y, expected, timeout=DEFAULT_TIMEOUT):
    """Seconds until (x, y) shows the colour; fails with the last colour seen when it never does."""
    start = time.monotonic()
    seen = None
    while time.monotonic() - start < timeout:
        seen = pixel(window, x, y)
        if seen == expected:
            return time.monotonic() - start
        time.sleep(0.0005)
    raise AssertionError(f"pixel ({x}, {y}) is {seen}, not {expected}, after {timeout} s")


def send_wm_delete(dpy, window):
    """The close button, as a window manager reports it: a WM_DELETE_WINDOW ClientMessage."""
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    dpy.sync()


def cpu_seconds(pid):
    """User plus system CPU time of the process so far, from /proc/<pid>/stat."""
    fields = stat_fields(pid)
    # After the command name: state is field 3, utime field 14 and stime field 15 of the whole line.
    ticks = int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


class WindowTestCase:
    """Mixin for unittest.TestCase: each test gets its own Xvfb and a connection to it; programs started
    with `start` are killed at the end if still running."""

    def setUp(self):
        super().setUp()
        self.new_server()

    def new_server(self):
        """A fresh Xvfb and connection in place of the test's present ones, for a test that ends its
        server; each is ended at the end of the test."""
        self.xvfb = Xvfb().__enter__()
        self.addCleanup(self.xvfb.__exit__, None, None, None)
        self.display = connect(self.xvfb.name)
        self.addCleanup(close_quietly, self.display)

    def start(self, command, env=None, stdin=False, display_name=...):
        program = Program(command, self.xvfb.name if display_name is ... else display_name, env=env,
                          stdin=stdin)
        self.addCleanup(program.stop)
        return program

    def assertEndsCleanly(self, program, timeout=DEFAULT_TIMEOUT):
        """Exit code 0 by the program's own end, nothing on stderr (a sanitizer report would be there)."""
        code = program.wait_exit(timeout)
        self.assertEqual(code, 0, f"exit status {code}; stderr: {program.stderr_text}")
        self.assertEqual(program.stderr_text, "")
