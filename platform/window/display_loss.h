#pragma once

// The end of the process when the X display goes away under it (the server ends, the connection breaks),
// and when freeglut gives up (it cannot open the display or the window). Left to themselves, Xlib and
// freeglut call exit() with the program and presentation threads still running, and the process dies by
// std::terminate. Here every such end goes one way: one line on stderr, the threads stopped and joined,
// exit code 1.

// Installs Xlib's I/O error handler and freeglut's error function, and ignores SIGPIPE. `stopThreads`
// stops and joins the platform's threads; it must make no X call. Call on the window thread before
// glutInit.
void EndProcessOnDisplayLoss(void (*stopThreads)());
