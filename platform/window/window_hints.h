#pragma once

// Hints to the window manager for the current freeglut window, which freeglut itself cannot give.

// The user cannot resize the window: its smallest and largest size are both width x height.
void FixCurrentWindowSize(int width, int height);

// The current window is a dialog of the window with this X id: kept above it, and modal to it.
void MakeCurrentWindowDialogOf(unsigned long ownerWindow);

// The X id of the current freeglut window.
unsigned long CurrentXWindow();
