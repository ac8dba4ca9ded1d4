#pragma once

// The program thread's check after every step of the system's routines. Only here does it act on what
// other threads asked of it: it stops for good once the platform is exiting (by throwing ProgramStopped,
// which unwinds to the program thread's entry), and it has a pending run-time error reported.

// Unwinds the program thread to its entry; never caught by the system's code.
struct ProgramStopped {};

void CheckPendingEvents();

// Asked by the window thread (close button) or by EndProgram; wakes a waiting ReadKeyChar.
void RequestPlatformExit();
bool PlatformExiting();
// Back to running, for tests that stop and start the system's code again.
void ResetPlatformExit();

// Ends the run with exit code 0, without a prompt: marks the platform as exiting and stops the program
// thread at once.
[[noreturn]] void EndProgram();
