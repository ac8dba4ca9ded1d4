#pragma once

// Opens the window titled "Untitled", starts the presentation thread and runs `program` on the program
// thread; the calling thread becomes the window thread and runs the event loop. Returns the process's
// exit code: 0 once the program thread has acknowledged the stop (EndProgram, ESC, close button), or
// non-zero with a one-line message on stderr when there is no display.
int RunPlatform(int argc, char** argv, void (*program)());
