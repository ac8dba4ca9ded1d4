#pragma once

// Opens the window titled "Untitled", starts the presentation thread and runs `program` on the program
// thread; the calling thread becomes the window thread and runs the event loop. Returns the process's
// exit code: 0 once the program thread has acknowledged the stop (EndProgram, ESC, close button), or 1
// with a one-line message on stderr when there is no display. When the display is lost on the way, it does
// not return: the process ends with exit code 1 after a one-line message, its threads stopped first.
int RunPlatform(int argc, char** argv, void (*program)());
