"""The judgement of the flashing lamps' rhythm from the colour changes a sampler saw. It needs no window, so
its own test feeds it made-up changes.

The program ends a flash phase at the first reading of its clock 8 steps of 1/18.2 s after the phase's
start, and a phase starts right after a step, so after the first phase every change lies on a grid of
8-step phases, and two changes to the same colour lie an even number of phases apart. The grid starts
again where the program's clock jumps (at midnight, a phase ends at the first reading after it).

What the sampler sees of a change is a span: the change showed after the start of the last grab with the
old colour and before the end of the first grab with the new one. A stall of the sampler widens the span
by the stall's length, so spans wider than a quarter phase say nothing about the rhythm and are left out.
The others are judged against the one grid on which most of them lie; nothing is numbered from one change
to the next, so neither a stall nor a late frame can shift the numbers of the changes after it.
"""

from dataclasses import dataclass

STEP = 1 / 18.2
PHASE = 8 * STEP
# The span of a change seen well: narrower than this.
NARROW = PHASE / 4
# A frame shows a change up to 32 ms (the presentation's period) and 8 ms (the window's redraw timer) after
# the program made it, plus what the server takes: up to 75 ms was seen on a busy machine. A program
# thread held off the processor across a step moves the rest of the grid one step (55 ms) later. A change
# is on the grid when it may have shown within ON_TIME after a point of the grid.
ON_TIME = 0.14
# Changes off the grid that a stretch may have: frames a busy machine showed late.
OFF_SHARE = 10
MIN_OFF = 2
# A stretch of the clock with fewer changes seen well is too short to tell a rhythm.
MIN_JUDGED = 10
# The rhythm counts as shown once one stretch has this many changes seen well. A clock of 18.0 steps a
# second instead of 18.2 makes 8-step phases 4.9 ms too long: they drift further than ON_TIME and the
# frame delay together within 45 phases, so that at most 45 of 60 changes can share one grid.
ENOUGH = 60


@dataclass
class Verdict:
    problem: str | None  # what is wrong with the rhythm, or None
    # Whether the changes seen well show the rhythm yet: one stretch has ENOUGH, and the last one (after
    # the clock's last jump) can be judged.
    enough: bool
    # Per stretch, a time at which the best grid has a point (None for a stretch too short to judge).
    grids: list
    summary: str


def judge(changes, clock_jumps=()):
    """Judges changes (earliest, latest, colour), in time order. clock_jumps are spans (earliest, latest) of
    the sampler's time in which the program's clock jumped; the grid starts again at each, and a change that
    may have come from either side of one is left out."""
    seen_well = [change for change in changes if change[1] - change[0] < NARROW]
    stretches = _stretches(seen_well, clock_jumps)
    problems, summaries, grids = [], [], []
    for stretch in stretches:
        if len(stretch) < MIN_JUDGED:
            grids.append(None)
            continue
        origin, offsets = _best_grid(stretch)
        grids.append(origin)
        off = [offset for offset in offsets if offset > ON_TIME]
        summaries.append(f"{len(stretch)} changes seen well, {len(off)} off the grid")
        if len(off) > max(MIN_OFF, len(stretch) // OFF_SHARE):
            problems.append(f"{len(off)} of {len(stretch)} changes lie off the best grid of {PHASE:.4f} s "
                            f"(seconds behind its points: {[round(offset, 3) for offset in offsets]})")
    summary = "; ".join(summaries) or "no stretch with enough changes seen well"
    summary += f"; {len(changes) - len(seen_well)} left out for wide spans"
    sizes = [len(stretch) for stretch in stretches]
    enough = max(sizes) >= ENOUGH and sizes[-1] >= MIN_JUDGED
    return Verdict("; ".join(problems) or None, enough, grids, summary)


def _stretches(changes, clock_jumps):
    """The changes split at the clock's jumps; a change whose span reaches into a jump, or that shows within
    ON_TIME after one, is in no stretch."""
    stretches = [[]]
    jumps = sorted(clock_jumps)
    for change in changes:
        earliest, latest = change[0], change[1]
        while jumps and earliest > jumps[0][1] + ON_TIME:
            jumps.pop(0)
            stretches.append([])
        if jumps and latest >= jumps[0][0]:
            continue
        stretches[-1].append(change)
    return stretches


def _best_grid(changes):
    """The grid on which the most changes are on time, as the time of one of its points, and how far behind
    its grid point each change may at least have shown. A grid is its origin modulo two phases: a change to
    the first change's colour lies an even number of phases from the origin, one to the other colour an odd
    number."""
    cycle = 2 * PHASE
    first_colour = changes[0][2]

    def odd(change):
        return PHASE if change[2] != first_colour else 0.0

    def origins_on_time(change):
        # The origins for which the change's grid point lies within [earliest - ON_TIME, latest], as a start
        # and a length along the cycle.
        earliest, latest = change[:2]
        return (earliest - ON_TIME - odd(change)) % cycle, latest - earliest + ON_TIME

    spans = [origins_on_time(change) for change in changes]
    # The most spans overlap at the end of one of them; of the origins there, take the latest, so that the
    # changes are no later behind the grid than they must be.
    ends = [(start + length) % cycle for start, length in spans]
    best = max(ends, key=lambda origin: sum((origin - start) % cycle <= length for start, length in spans))

    def offset(change):
        # Behind the latest grid point at or before the change's latest time; a change seen just before a
        # grid point is thus far behind the point before it.
        earliest, latest = change[:2]
        behind = (latest - best - odd(change)) % cycle
        # The change whose span fixed the origin lies on it; rounding must not put it a cycle behind.
        if behind > cycle - 1e-9:
            behind -= cycle
        return behind - (latest - earliest)

    return best, [offset(change) for change in changes]
