"""The window shows the screen: its title and size, drawings and palette changes arriving in its pixels,
and its size held against resizing."""

import unittest

import xharness as xh
from probe import PROBE

BLACK = (0, 0, 0)
RED = (170, 0, 0)          # default attribute 4, (42, 0, 0)
YELLOW = (255, 255, 0)     # attribute 4 set to (63, 63, 0)


class WindowScreenTest(xh.WindowTestCase, unittest.TestCase):
    def test_text_screen_window_is_untitled_640_by_400(self):
        probe = self.start([PROBE, "wait"])
        probe.wait_for_line("ready")
        window = xh.find_window(self.display, "Untitled")
        self.assertEqual(xh.size(window), (640, 400))

    def test_window_follows_screen_mode_to_640_by_480(self):
        probe = self.start([PROBE, "keys"])
        probe.wait_for_line("ready")
        window = xh.find_window(self.display, "Untitled")
        self.assertEqual(xh.wait_for_size(window, (640, 480)), (640, 480))

    def test_drawing_and_palette_change_reach_the_window(self):
        probe = self.start([PROBE, "draw"])
        probe.wait_for_line("drawn")
        window = xh.find_window(self.display, "Untitled")
        xh.wait_for_size(window, (640, 480))
        # The box runs from (100, 100) to (199, 199), both corners included.
        xh.wait_for_pixel(window, 100, 100, RED, timeout=2)
        for x, y, colour in [(199, 199, RED), (150, 150, RED), (99, 150, BLACK), (200, 150, BLACK),
                             (150, 99, BLACK), (150, 200, BLACK), (639, 479, BLACK)]:
            self.assertEqual(xh.pixel(window, x, y), colour, f"pixel ({x}, {y})")

        xh.focus(self.display, window)
        xh.press(self.display, "space")
        probe.wait_for_line("palette")
        xh.wait_for_pixel(window, 150, 150, YELLOW, timeout=2)
        self.assertEqual(xh.pixel(window, 199, 100), YELLOW)
        self.assertEqual(xh.pixel(window, 300, 300), BLACK)

    def test_user_cannot_resize_the_window(self):
        probe = self.start([PROBE, "keys"])
        probe.wait_for_line("ready")
        window = xh.find_window(self.display, "Untitled")
        xh.wait_for_size(window, (640, 480))
        hints = window.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height, hints.max_width, hints.max_height),
                         (640, 480, 640, 480))
        # Without a window manager to refuse it, a resize goes through; the window puts its size back.
        window.configure(width=300, height=200)
        self.display.sync()
        self.assertEqual(xh.wait_for_size(window, (640, 480), timeout=3), (640, 480))


if __name__ == "__main__":
    unittest.main()
