#pragma once

// The program thread runs the system's code. It ends only through ProgramStopped (the platform exiting,
// or EndProgram), and then gives its stop acknowledgement, which the window thread waits for before the
// process ends.

#include <chrono>

void StartProgramThread(void (*program)());

// True once the program thread has stopped for good.
bool StopAcknowledged();
// Window thread: waits up to `limit` for the acknowledgement; returns whether it came.
bool WaitForStopAcknowledgement(std::chrono::milliseconds limit);
// Joins the program thread; call only after the acknowledgement.
void JoinProgramThread();
// The exit code the program thread's end asks for: 0, or 1 when it ended by an unexpected exception.
int ProgramExitCode();
