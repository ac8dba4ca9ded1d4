#pragma once

// The program thread runs the system's code. It ends only through ProgramStopped (the platform exiting,
// or EndProgram), and then gives its stop acknowledgement, which the window thread waits for before the
// process ends.

void StartProgramThread(void (*program)());

// True once the program thread has stopped for good.
bool StopAcknowledged();
// Whether a stop that takes long says so on stderr.
enum class SlowStop { Report, Quiet };
// Window thread: asks the program thread to stop, waits for its acknowledgement and joins it. Does nothing
// when the thread was never started or is joined already. With SlowStop::Report, a program thread that has
// not stopped after a few seconds (a step that never checks for the exit) is reported once.
void StopProgramThread(SlowStop slowStop);
// The exit code the program thread's end asks for: 0, or 1 when it ended by an unexpected exception.
int ProgramExitCode();
