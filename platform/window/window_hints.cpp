/*
 * Sets window-manager hints on the X window behind the current freeglut window, found through the
 * current GLX context's display and drawable. Each function returns without effect when there is
 * no current display or drawable. FixCurrentWindowSize makes the minimum and maximum sizes equal.
 * MakeCurrentWindowDialogOf marks the window as transient for its owner, as a dialog and as modal,
 * using the _NET_WM properties. Both flush, so the hints reach the server before the caller goes
 * on.
 */
#include "platform/window/window_hints.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// freeglut keeps its X display and window ids to itself, but the current GLX drawable of a freeglut
// window is its X window, on the display of the current GLX context.

void FixCurrentWindowSize(int width, int height) {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) return;
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr) return;
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XFlush(display);
}

void MakeCurrentWindowDialogOf(unsigned long ownerWindow) {
    Display* display = glXGetCurrentDisplay();
    const Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) return;
    XSetTransientForHint(display, window, ownerWindow);
    const Atom windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Each property is one 32-bit atom and replaces any earlier value.
    XChangeProperty(display, window, windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialogType), 1);
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&modal), 1);
    XFlush(display);
}

unsigned long CurrentXWindow() {
    return glXGetCurrentDrawable();
}
