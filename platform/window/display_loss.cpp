#include "platform/window/display_loss.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window/display_hold.h"

// Xlib calls its I/O error handler on the thread whose call failed, which here is always the window
// thread (the only one that calls Xlib, freeglut or OpenGL), and exits when the handler returns; freeglut
// exits when its error function returns. Neither returns here.
//
// The process ends by _Exit, not exit: freeglut's exit handler destroys its windows and closes the
// display. On a dead display that makes Mesa and Xlib write warnings of their own, and when the loss came
// inside a Mesa call that holds a lock (making the window's context current), it waits for that lock for
// ever. Once the threads are joined and the output flushed, no exit handler has anything left to tidy.

namespace {

void (*stopPlatformThreads)() = nullptr;
std::atomic<bool> ending{false};

[[noreturn]] void EndProcess(const std::string& reason) {
    // A second report of the same loss (another failing call on the way out) finds the end under way.
    if (ending.exchange(true)) std::_Exit(1);
    std::fprintf(stderr, "kestavin: %s\n", reason.c_str());
    if (stopPlatformThreads != nullptr) stopPlatformThreads();
    std::fflush(nullptr);
    std::_Exit(1);
}

int DisplayLost(Display* display) {
    EndProcess(std::string("lost the connection to display \"") + DisplayString(display) + "\"");
}

void FreeglutFailed(const char* format, va_list arguments) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    // freeglut's failures mostly have a lost display behind them (it cannot open the display, or "Unable to
    // create OpenGL 1.0 context"); when so, the round trip ends the process through DisplayLost, which says
    // what happened.
    RoundTripToServer();
    EndProcess(text);
}

}  // namespace

void EndProcessOnDisplayLoss(void (*stopThreads)()) {
    stopPlatformThreads = stopThreads;
    // A write to a server that has just gone raises SIGPIPE, which would end the process before Xlib sees
    // the loss; ignored, the write fails and Xlib reports it like any other.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(DisplayLost);
    glutInitErrorFunc(FreeglutFailed);
}
