#pragma once

// The program: start-up with route D chosen, then the keys A to L choose a route, ENTER shows the route's
// signal aspects (flashing FlashSlot in routes E to L) and ESC clears the screen and ends the run. Never
// returns normally: the end of the run unwinds it with ProgramStopped.
void RunMainProgram();
