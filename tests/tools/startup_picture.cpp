// Writes the program's start-up screen, as the software screen holds it once the main program waits for
// its first key, to a PPM file: startup_picture OUT.ppm. The README's picture is made from it.

#include <iostream>

#include "control/main_program.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "tests/support/picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: startup_picture OUT.ppm\n";
        return 2;
    }
    SetKeyWaitHook([path = argv[1]] {
        WriteScreenPpm(path);
        RequestPlatformExit();
    });
    try {
        RunMainProgram();
    } catch (const ProgramStopped&) {
    }
    return 0;
}
