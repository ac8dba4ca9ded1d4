"""Key presses in the window reach the key buffer as the program expects them: characters, control codes,
and a zero byte with the PC scan code for Alt with a letter and keys without a character."""

import unittest

import xharness as xh
from probe import PROBE

# (keysym, modifiers held, bytes of the key buffer entry)
KEY_ENTRIES = [
    ("a",         (),              [97]),
    ("l",         ("Shift_L",),    [76]),
    ("Return",    (),              [13]),
    ("a",         ("Control_L",),  [1]),
    ("z",         ("Control_L",),  [26]),
    ("a",         ("Alt_L",),      [0, 30]),
    ("l",         ("Alt_L",),      [0, 38]),
    ("Up",        (),              [0, 72]),
    ("Left",      (),              [0, 75]),
    ("Right",     (),              [0, 77]),
    ("Down",      (),              [0, 80]),
    ("Home",      (),              [0, 71]),
    ("End",       (),              [0, 79]),
    ("Prior",     (),              [0, 73]),
    ("Next",      (),              [0, 81]),
    ("Insert",    (),              [0, 82]),
    ("Delete",    (),              [0, 83]),
    ("F1",        (),              [0, 59]),
    ("F10",       (),              [0, 68]),
    ("F11",       (),              [0, 133]),
    ("F12",       (),              [0, 134]),
    ("Shift_L",   (),              None),      # a modifier alone gives nothing
    ("5",         (),              [53]),
]


def entry_line(entry):
    return "key " + " ".join(str(b) for b in entry)


class WindowKeysTest(xh.WindowTestCase, unittest.TestCase):
    def open_keys_probe(self, *extra):
        probe = self.start([PROBE, "keys", *extra], stdin=bool(extra))
        probe.wait_for_line("ready")
        window = xh.find_window(self.display, "Untitled")
        # The probe is in graphics mode; wait until the window has followed it.
        self.assertEqual(xh.wait_for_size(window, (640, 480)), (640, 480))
        xh.focus(self.display, window)
        return probe, window

    def test_keys_become_their_entries(self):
        probe, _ = self.open_keys_probe()
        # The first wrong key ends the test: later keys would only wait for lines that do not come.
        for name, modifiers, expected in KEY_ENTRIES:
            xh.press(self.display, name, modifiers)
            # A sentinel after each press shows what the press itself gave, even when nothing.
            xh.press(self.display, "period")
            lines = [probe.wait_for_line("^key")]
            if lines[0] != "key 46":
                lines.append(probe.wait_for_line("^key"))
            wanted = ([entry_line(expected)] if expected else []) + ["key 46"]
            self.assertEqual(lines, wanted, f"key {name} with {modifiers}")

    def test_sixteenth_press_of_a_burst_is_dropped(self):
        probe, window = self.open_keys_probe("hold")
        letters = "abcdefghijklmnop"  # 16 presses while the program reads nothing
        for letter in letters:
            xh.press(self.display, letter)
        # The window thread takes its events in order: once it has put back a resize sent after the
        # presses, it has taken every press, and the program may start reading.
        original = xh.size(window)
        window.configure(width=original[0] - 40, height=original[1] - 40)
        self.display.sync()
        self.assertEqual(xh.wait_for_size(window, original), original)
        probe.send_line("go")
        lines = probe.read_lines(quiet=0.5)
        self.assertEqual(lines, [entry_line([ord(c)]) for c in letters[:15]])

    def test_escape_ends_program_with_exit_code_zero(self):
        probe, window = self.open_keys_probe()
        xh.press(self.display, "Escape")
        probe.wait_for_line("key 27")
        self.assertEndsCleanly(probe)
        self.assertTrue(xh.window_gone(self.display, window, timeout=2))


if __name__ == "__main__":
    unittest.main()
