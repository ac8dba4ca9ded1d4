#pragma once

// The PC clock: seconds since local midnight, advancing in steps of 1/18.2 s (the timer tick).

#include <functional>

float SecondsSinceMidnight();

// Replaces the clock's reading for tests: the function returns the exact value to give back. An empty
// function restores the real clock.
void SetClockSource(std::function<float()> source);
