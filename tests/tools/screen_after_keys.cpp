// Writes the software screen as the main program leaves it after a key script, for the real-window tests
// to compare the window's pixels with: screen_after_keys KEYS OUT.ppm OUT.pgm
//
// KEYS are single-byte key entries, used one at a time: each time the program waits for a key, or reads
// the clock while its lamps flash, the next one goes into the key buffer. Once the script is used up, the
// next wait or clock reading writes the screen through its palette (OUT.ppm) and its colour attributes
// (OUT.pgm, one byte per pixel), then stops the program. The clock stands still, so lamps that flash are
// always caught lit, in the first phase after ENTER. A script that ends the program (ESC) writes the
// screen as the program left it.

#include <fstream>
#include <iostream>
#include <string>

#include "control/main_program.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/screen_state.h"
#include "tests/support/picture.h"

namespace {

std::string script;
std::size_t nextKey = 0;
bool written = false;
std::string picturePath;
std::string attributePath;

void WriteScreenAttributes(const std::string& path) {
    ScreenView view = SnapshotScreen();
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << view.width << ' ' << view.height << "\n15\n";
    out.write(reinterpret_cast<const char*>(view.attributes.data()),
              static_cast<std::streamsize>(view.attributes.size()));
}

void WriteScreen() {
    WriteScreenPpm(picturePath);
    WriteScreenAttributes(attributePath);
    written = true;
}

// Feeds the next key, or writes the screen and stops the program once the script is used up.
void NextStep() {
    if (nextKey < script.size()) {
        PushKey(std::string(1, script[nextKey++]));
        return;
    }
    WriteScreen();
    RequestPlatformExit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: screen_after_keys KEYS OUT.ppm OUT.pgm\n";
        return 2;
    }
    script = argv[1];
    picturePath = argv[2];
    attributePath = argv[3];
    SetKeyWaitHook(NextStep);
    SetClockSource([] {
        NextStep();
        return 0.0f;
    });
    try {
        RunMainProgram();
    } catch (const ProgramStopped&) {
    }
    if (!written) WriteScreen();
    return 0;
}
