"""The flash rhythm judgement on made-up changes: a model of the program's phases on its clock, of the frames
that show them and of the sampler that grabs the lamp's pixel, with stalls, late frames and midnight."""

import os
import random
import sys
import unittest
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import flash_rhythm as fr  # noqa: E402

GRAB_SECONDS = 0.005
PAUSE_SECONDS = 0.002
# As the window test's sampler: how often it asks the judgement whether it has seen enough, and when it
# gives up.
JUDGE_EVERY = 1.0
GIVE_UP_AFTER = 150.0


@dataclass
class Program:
    """The program's flashing: phases of `steps` readings of a clock of `rate` steps a second. With a
    midnight (a time), the clock is back at 0 there and the phase that spans it ends there; `steps_after`
    (if any) is the phase length from then on. `slips` are the phases whose end the program read a step
    late (held off the processor); `late_frames` maps a phase to the seconds for which the presentation
    was held up when it ended."""

    steps: int = 8
    rate: float = 18.2
    midnight: float | None = None
    steps_after: int | None = None
    slips: tuple = ()
    late_frames: dict = field(default_factory=dict)
    # Without a midnight, where the clock's steps lie: a step starts this fraction of a step after time 0.
    step_offset: float = 0.3
    seed: int = 1

    def shown_changes(self, until):
        """[time the change showed, colour] for every phase end up to `until`."""
        delays = random.Random(self.seed)
        step = 1 / self.rate
        # Steps are counted from midnight; the first phase starts at the step under way at time 0.
        zero = self.midnight if self.midnight is not None else self.step_offset * step
        start = -int(zero / step) if self.midnight is not None else 0
        steps, lit = self.steps, True
        shown, freezes, phase = [], [], 0
        while zero + start * step < until:
            end = start + steps
            if self.midnight is not None and start < 0 <= end:
                end = 0
                steps = self.steps_after or self.steps
            if phase in self.slips:
                end += 1
            lit = not lit
            made = zero + end * step
            # A frame shows the change within the presentation's 32 ms period, the 8 ms redraw timer and
            # what the server takes: up to 75 ms in all on a busy machine.
            shown.append([made + delays.uniform(0.001, 0.075), "lit" if lit else "dark"])
            if phase in self.late_frames:
                freezes.append((made, made + self.late_frames[phase]))
            start, phase = end, phase + 1
        # While the presentation is held up, the window goes on showing what it showed; then the newest.
        for begin, finish in freezes:
            for change in shown:
                if begin <= change[0] < finish:
                    change[0] = finish
        return shown


def sampled_changes(shown, stalls, until):
    """What the window test's sampler records: (earliest, latest, colour) per change seen, grabbing the
    pixel for GRAB_SECONDS with PAUSE_SECONDS between grabs, and held off for each (start, seconds) stall."""
    stalls = sorted(stalls)
    changes = []
    colour, index = "lit", 0
    last_start = t = 0.0
    while t < until:
        if stalls and t >= stalls[0][0]:
            t = max(t, sum(stalls.pop(0)))
            continue
        # The grab reads the pixel midway.
        while index < len(shown) and shown[index][0] <= t + GRAB_SECONDS / 2:
            index += 1
        seen = shown[index - 1][1] if index else "lit"
        if seen != colour:
            changes.append((last_start, t + GRAB_SECONDS, seen))
            colour = seen
        last_start = t
        t += GRAB_SECONDS + PAUSE_SECONDS
    return changes


def sample_and_judge(program, stalls=(), clock_jump=None):
    """Samples as the window test does, until the judgement has enough or for GIVE_UP_AFTER; its verdict
    then, and the seconds sampled."""
    every_change = sampled_changes(program.shown_changes(GIVE_UP_AFTER + 10), stalls, GIVE_UP_AFTER)
    jumps = [clock_jump] if clock_jump else []
    until = JUDGE_EVERY
    while True:
        changes = [change for change in every_change if change[1] <= until]
        # The first change seen may end the first phase, which is up to a step short.
        verdict = fr.judge(changes[1:], [jump for jump in jumps if jump[0] < until])
        if verdict.enough or until >= GIVE_UP_AFTER:
            return verdict, until
        until += JUDGE_EVERY


def spread_stalls(lengths, every, offsets):
    """Stalls of the given lengths about every `every` seconds, each starting the next of `offsets` (as
    fractions of a phase) after a point of the right rhythm's grid."""
    grid = Program().step_offset / 18.2
    stalls = []
    for number, length in enumerate(lengths):
        point = grid + round((number + 1) * every / fr.PHASE) * fr.PHASE
        stalls.append((point + offsets[number % len(offsets)] * fr.PHASE, length))
    return stalls


EIGHTHS = [i / 8 for i in range(8)]
# Stalls of 0.3 to 3 s, at offsets spread over a whole phase.
STALLS = spread_stalls([0.3, 1.0, 3.0, 1.3, 1.7, 2.2, 0.6, 2.9, 1.5, 0.45, 2.5, 1.1], 4.1, EIGHTHS)
MANY_STALLS = spread_stalls([2.0, 3.0, 2.5, 1.9, 2.8, 3.0, 2.2, 2.6] * 3, 2.7, EIGHTHS[::-1])
MIDNIGHT = 14.0
AT_MIDNIGHT = (MIDNIGHT - 0.01, MIDNIGHT)


class FlashRhythmJudgementTest(unittest.TestCase):
    def test_rhythms(self):
        # (name, program, stalls, clock jump told to the judgement, whether the rhythm must pass)
        rows = [
            ("right", Program(), (), None, True),
            ("right, stalls", Program(), STALLS, None, True),
            ("right, many long stalls", Program(), MANY_STALLS, None, True),
            ("right, steps elsewhere in time", Program(step_offset=0.95), STALLS, None, True),
            ("right, frames held up 0.3, 0.6 and 1.2 s", Program(late_frames={9: 0.3, 20: 0.6, 33: 1.2}), (),
             None, True),
            ("right, one phase end read a step late", Program(slips=(25,)), STALLS, None, True),
            ("7 steps", Program(steps=7), (), None, False),
            ("9 steps", Program(steps=9), (), None, False),
            ("18.0 Hz", Program(rate=18.0), (), None, False),
            ("7 steps, stalls", Program(steps=7), STALLS, None, False),
            ("9 steps, stalls", Program(steps=9), STALLS, None, False),
            ("18.0 Hz, stalls", Program(rate=18.0), STALLS, None, False),
            ("18.0 Hz, many long stalls", Program(rate=18.0), MANY_STALLS, None, False),
            ("18.0 Hz, steps elsewhere in time", Program(rate=18.0, step_offset=0.95), (), None, False),
            ("right, midnight not told", Program(midnight=MIDNIGHT + 4 / 18.2), (), None, False),
            ("7 steps before midnight", Program(steps=7, steps_after=8, midnight=MIDNIGHT), STALLS,
             AT_MIDNIGHT, False),
            ("9 steps after midnight", Program(midnight=MIDNIGHT, steps_after=9), STALLS, AT_MIDNIGHT, False),
        ]
        # Where midnight falls among the steps decides how short it cuts its phase: 1 to 8 steps.
        for steps_on in range(8):
            midnight = MIDNIGHT + steps_on / 18.2
            jump = (midnight - 0.01, midnight)
            rows += [
                (f"right, midnight {steps_on} steps on", Program(midnight=midnight), STALLS, jump, True),
                (f"18.0 Hz, midnight {steps_on} steps on", Program(rate=18.0, midnight=midnight), (), jump,
                 False),
            ]
        for name, program, stalls, jump, passes in rows:
            with self.subTest(name):
                verdict, seconds = sample_and_judge(program, stalls, jump)
                self.assertTrue(verdict.enough, f"not enough after {seconds} s: {verdict.summary}")
                if passes:
                    self.assertIsNone(verdict.problem, verdict.summary)
                else:
                    self.assertIsNotNone(verdict.problem, verdict.summary)

    def test_no_stall_fools_the_judgement_of_a_right_rhythm(self):
        # One to three stalls of 0.3 to 3 s at random moments, as a busy machine brings them.
        chance = random.Random(7)
        shown = Program().shown_changes(40)
        for run in range(100):
            stalls = [(chance.uniform(1, 30), chance.uniform(0.3, 3.0)) for _ in range(chance.randint(1, 3))]
            with self.subTest(run=run, stalls=stalls):
                verdict = fr.judge(sampled_changes(shown, stalls, 40)[1:])
                self.assertIsNone(verdict.problem, verdict.summary)

    def test_too_few_changes_seen_well_are_no_verdict_yet(self):
        # Half a minute of sampling that a stall of 1.5 s interrupts every two seconds.
        stalls = [(t, 1.5) for t in range(1, 30, 2)]
        verdict = fr.judge(sampled_changes(Program().shown_changes(40), stalls, 30)[1:])
        self.assertFalse(verdict.enough, verdict.summary)
        self.assertIsNone(verdict.problem, verdict.summary)


if __name__ == "__main__":
    unittest.main()
