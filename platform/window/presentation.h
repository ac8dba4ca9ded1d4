#pragma once

// The presentation thread and the hand-over of frames to the window thread. The presentation thread makes
// a frame from the screen through the palette about every 32 ms, only when pixels or palette changed; the
// window thread takes the newest frame on its redraw timer. Frames change hands by swapping buffers under
// a mutex, so neither thread copies a frame or waits for the other's work.

#include "platform/screen_state.h"

// Starts the presentation thread. The first frame (of the screen as it is) is made at once.
void StartPresentation();
// Stops the presentation thread and waits for it to end.
void StopPresentation();

// Window thread, after a key press: the program is about to draw in answer, so the next frame is made as
// soon as the screen changes (within a few ms) rather than at the next 32 ms tick. Frames after it keep
// the usual pace.
void ExpectScreenChange();

// Window thread: swaps the newest frame into *frame and returns true when one arrived since the last call;
// else leaves *frame alone and returns false.
bool TakeNewestFrame(Frame* frame);
