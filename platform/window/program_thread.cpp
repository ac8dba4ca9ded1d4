#include "platform/window/program_thread.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/keyboard.h"
#include "platform/pending_events.h"
#include "platform/window/message_box.h"

namespace {

// Every step of the program thread checks for the exit, so only a step that hangs takes this long, even in
// a sanitizer build on a busy machine.
constexpr auto SlowStopReportAfter = std::chrono::seconds(5);

std::mutex stopMutex;
std::condition_variable stopped;
bool acknowledged = false;
int exitCode = 0;
std::thread programThread;

void Acknowledge(int code) {
    {
        std::lock_guard lock(stopMutex);
        acknowledged = true;
        exitCode = code;
    }
    stopped.notify_all();
}

void ProgramThreadEntry(void (*program)()) {
    // Named so that a look at /proc or a debugger tells the platform's threads apart.
    pthread_setname_np(pthread_self(), "program");
    int code = 0;
    try {
        program();
    } catch (const ProgramStopped&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestavin: the program stopped: %s\n", error.what());
        code = 1;
    } catch (...) {
        std::fprintf(stderr, "kestavin: the program stopped on an unknown exception\n");
        code = 1;
    }
    // Whatever ended the program, the platform is now exiting, so no one waits on this thread again.
    RequestPlatformExit();
    Acknowledge(code);
}

}  // namespace

void StartProgramThread(void (*program)()) {
    programThread = std::thread(ProgramThreadEntry, program);
}

bool StopAcknowledged() {
    std::lock_guard lock(stopMutex);
    return acknowledged;
}

void StopProgramThread(SlowStop slowStop) {
    if (!programThread.joinable()) return;
    RequestPlatformExit();
    WakeKeyReaders();
    WakeMessageBoxWaiters();
    // Every step of the program thread checks for the exit, and its waits end on it, so the
    // acknowledgement comes at once; keep waiting all the same rather than let the thread outlive us.
    std::unique_lock lock(stopMutex);
    const auto isAcknowledged = [] { return acknowledged; };
    if (!stopped.wait_for(lock, SlowStopReportAfter, isAcknowledged)) {
        if (slowStop == SlowStop::Report) std::fprintf(stderr, "kestavin: waiting for the program to stop\n");
        stopped.wait(lock, isAcknowledged);
    }
    lock.unlock();
    programThread.join();
}

int ProgramExitCode() {
    std::lock_guard lock(stopMutex);
    return exitCode;
}
