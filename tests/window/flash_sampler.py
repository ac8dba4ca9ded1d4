"""Samples a flashing lamp's pixel in the program's window until the rhythm judgement has seen enough,
watching the program's clock for jumps (midnight, a change of summer time, the system clock set)."""

import time

import flash_rhythm
import xharness as xh

# When the changes seen well still do not show the rhythm after this long, the sampler gives up.
GIVE_UP_SECONDS = 150.0
JUDGE_EVERY_SECONDS = 1.0
# The program's clock and the sampler's may differ by this much between two grabs without a jump: far
# less than the 0.4 s that ends a phase, far more than the reading takes.
JUMP_SECONDS = 0.02


def program_seconds_since_midnight(wall, clock_offset=0.0):
    """The program's local time of day at the system time `wall`, when its clock runs `clock_offset`
    seconds ahead of the system's; unrounded to its steps."""
    moment = wall + clock_offset
    local = time.localtime(moment)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + moment % 1


def sample(window, x, y, clock_offset=0.0, at_least_until=0.0):
    """(changes, clock jumps, verdict): the pixel's colour changes as (earliest, latest, colour), the
    spans of the sampler's time.monotonic() in which the program's clock jumped, and the judgement's
    verdict. A change happened on the screen after the start of the last grab that showed the old colour
    and before the end of the first grab that showed the new one; every grab is time-stamped on both sides,
    so a stall of this sampler or of the X server widens that span instead of moving the change. Samples
    until the verdict has enough and time.monotonic() has passed `at_least_until`, or for GIVE_UP_SECONDS."""
    changes, jumps = [], []
    start = time.monotonic()
    last = xh.pixel(window, x, y)
    last_start = start
    clock_gap, clock_checked = None, start
    next_judgement = start + JUDGE_EVERY_SECONDS
    while True:
        before = time.monotonic()
        wall = time.time()
        checked = time.monotonic()
        seen = xh.pixel(window, x, y)
        after = time.monotonic()
        # The program's clock against the sampler's, when nothing came between the two readings.
        if checked - before < 0.001:
            gap = program_seconds_since_midnight(wall, clock_offset) - before
            if clock_gap is not None and abs(gap - clock_gap) > JUMP_SECONDS:
                jumps.append((clock_checked, after))
            clock_gap, clock_checked = gap, before
        if seen != last:
            changes.append((last_start, after, seen))
            last = seen
        last_start = before
        if after >= next_judgement:
            # The first change seen may end the first phase, which is up to a step shorter than the rest.
            verdict = flash_rhythm.judge(changes[1:], jumps)
            if (verdict.enough and after >= at_least_until) or after - start > GIVE_UP_SECONDS:
                return changes, jumps, verdict
            next_judgement = after + JUDGE_EVERY_SECONDS
        time.sleep(0.002)
