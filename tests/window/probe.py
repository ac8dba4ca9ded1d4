"""Where the window tests find the probe program (tests/window/window_probe.cpp)."""

import os
import sys

PROBE = os.environ.get("KESTAVIN_WINDOW_PROBE", "")

if not PROBE or not os.access(PROBE, os.X_OK):
    sys.exit("KESTAVIN_WINDOW_PROBE must name the built window_probe (run these tests through ctest)")
