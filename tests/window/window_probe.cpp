// A scripted program for the real-window tests: RunPlatform with a routine chosen by the first argument.
// Every line it prints is flushed at once, since the tests read them while it runs.
//
//   wait      stays on the text screen and waits in ReadKeyChar forever
//   keys      graphics screen; prints every key entry as decimal bytes ("key 0 72") and recolours a box
//             for each; ESC clears the screen and ends the program. With "hold" it reads nothing until a
//             line arrives on stdin, so a test can fill the key buffer first.
//   draw      draws a box, then after a key recolours it by a palette change
//   error     raises run-time error 5 in a step, then draws after it and echoes keys as "keys" does
//   alert     graphics screen; shows the box titled "Alert" with the text of the second argument, prints
//             "answered" once it is closed, then echoes keys as "keys" does
//   slow      graphics screen; prints "ready", then runs steps that each take the second argument's
//             seconds without a look at the exit, as a program thread slow to stop would
//   start-up  stops the whole process (SIGSTOP) at a fixed point of the platform's start-up, once the
//             window and its OpenGL context exist and before any of the platform's threads runs, after
//             printing "start-up"; then goes on as "wait" once continued

#include <GL/glew.h>
#include <dlfcn.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <source_location>
#include <string>
#include <thread>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/window.h"
#include "platform/window/message_box.h"

namespace {

bool holdKeys = false;
bool holdInStartUp = false;
double slowSeconds = 0.0;
std::string alertText;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

[[noreturn]] void WaitForever() {
    for (;;) {
        ReadKeyChar();
        CheckPendingEvents();
    }
}

void WaitRoutine() {
    Say("ready");
    WaitForever();
}

// Prints every key entry as decimal bytes and recolours a box for each; ESC clears the screen and ends.
[[noreturn]] void EchoKeys() {
    int count = 0;
    for (;;) {
        const std::string entry = PollKey();
        if (entry.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::string line = "key";
        for (const char byte : entry) line += " " + std::to_string(static_cast<unsigned char>(byte));
        Say(line);
        ++count;
        DrawLineOrBox(0, 0, 99, 99, count % 2 == 1 ? 15 : 4, LineKind::FilledBox);
        if (entry == "\x1b") {
            ClearScreen();
            EndProgram();
        }
    }
}

void KeysRoutine() {
    SetScreenMode(12);
    Say("ready");
    if (holdKeys) {
        std::string line;
        std::getline(std::cin, line);
    }
    EchoKeys();
}

void DrawRoutine() {
    SetScreenMode(12);
    DrawLineOrBox(100, 100, 99, 99, 4, LineKind::FilledBox);
    Say("drawn");
    ReadKeyChar();
    SetPaletteEntry(4, 63 + 256 * 63);
    Say("palette");
    WaitForever();
}

void ErrorRoutine() {
    SetScreenMode(12);
    Say("error-line " + std::to_string(std::source_location::current().line() + 1));
    SetPaletteEntry(99, 0);
    Say("after");
    DrawLineOrBox(0, 0, 99, 99, 15, LineKind::FilledBox);
    EchoKeys();
}

void AlertRoutine() {
    SetScreenMode(12);
    AskOnWindowThread(AlertBox(alertText));
    Say("answered");
    EchoKeys();
}

void SlowRoutine() {
    SetScreenMode(12);
    Say("ready");
    for (;;) {
        std::this_thread::sleep_for(std::chrono::duration<double>(slowSeconds));
        CheckPendingEvents();
    }
}

}  // namespace

// The platform calls glewInit once, on the window thread, right after it has made the window and its
// OpenGL context and before it starts its threads: the fixed point where "start-up" holds the process.
extern "C" GLenum GLEWAPIENTRY glewInit() {
    if (holdInStartUp) {
        Say("start-up");
        std::raise(SIGSTOP);
    }
    static const auto realGlewInit = reinterpret_cast<GLenum (*)()>(dlsym(RTLD_NEXT, "glewInit"));
    return realGlewInit();
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: window_probe wait|keys [hold]|draw|error|alert TEXT|slow SECONDS|start-up\n");
        return 2;
    }
    const std::string mode = argv[1];
    holdKeys = argc > 2 && std::strcmp(argv[2], "hold") == 0;
    if (argc > 2) {
        alertText = argv[2];
        slowSeconds = std::atof(argv[2]);
    }
    holdInStartUp = mode == "start-up";
    void (*routine)() = nullptr;
    if (mode == "wait") routine = WaitRoutine;
    if (mode == "keys") routine = KeysRoutine;
    if (mode == "draw") routine = DrawRoutine;
    if (mode == "error") routine = ErrorRoutine;
    if (mode == "alert") routine = AlertRoutine;
    if (mode == "slow") routine = SlowRoutine;
    if (mode == "start-up") routine = WaitRoutine;
    if (routine == nullptr) {
        std::fprintf(stderr, "window_probe: unknown routine %s\n", argv[1]);
        return 2;
    }
    return RunPlatform(argc, argv, routine);
}
