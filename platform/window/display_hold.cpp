#include "platform/window/display_hold.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

Display* heldDisplay = nullptr;

// The name glutInit uses: the argument after "-display", or none for $DISPLAY.
const char* DisplayArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0) return argv[i + 1];
    }
    return nullptr;
}

}  // namespace

bool HoldDisplay(int argc, char** argv) {
    const char* name = DisplayArgument(argc, argv);
    heldDisplay = XOpenDisplay(name);
    if (heldDisplay != nullptr) return true;
    std::fprintf(stderr, "kestavin: cannot open display \"%s\"\n", XDisplayName(name));
    return false;
}

void ReleaseDisplay() {
    if (heldDisplay == nullptr) return;
    XCloseDisplay(heldDisplay);
    heldDisplay = nullptr;
}

void RoundTripToServer() {
    // freeglut keeps its display to itself, but it is the display of the current GLX context.
    Display* display = heldDisplay != nullptr ? heldDisplay : glXGetCurrentDisplay();
    if (display != nullptr) XSync(display, False);
}
