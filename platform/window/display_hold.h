#pragma once

// The check that the X display can be opened, before freeglut tries: freeglut ends the process itself when
// it cannot. The check's connection stays open until freeglut has its own. An X server started without
// -noreset (as xvfb-run starts it) resets when its last client leaves, and a connection made during the
// reset fails; holding the check's connection leaves the server no moment without a client.

// Opens the display that glutInit opens (its "-display" argument, else $DISPLAY) and holds the connection.
// When it cannot, writes one line on stderr and returns false.
bool HoldDisplay(int argc, char** argv);

// Closes the held connection; call once freeglut's window exists.
void ReleaseDisplay();

// A round trip to the server, on the held connection or, once that is closed, on freeglut's: when the
// server has gone, Xlib's I/O error handler runs.
void RoundTripToServer();
