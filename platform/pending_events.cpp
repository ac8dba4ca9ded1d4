/*
 * Keeps the exit flag that the window thread and EndProgram set and the program thread checks.
 * CheckPendingEvents turns either a stop request or a pending run-time error into action at a safe
 * point.
 */
#include "platform/pending_events.h"

#include <atomic>

#include "platform/keyboard.h"
#include "platform/runtime_error.h"

namespace {

std::atomic<bool> exiting{false};

}  // namespace

void CheckPendingEvents() {
    if (exiting.load(std::memory_order_acquire)) throw ProgramStopped{};
    if (!RuntimeErrorPending()) return;
    if (std::optional<RuntimeError> error = TakePendingRuntimeError()) {
        if (!ReportRuntimeError(*error)) EndProgram();
    }
    // Checked again because the flag may have been set while the error was being reported.
    if (exiting.load(std::memory_order_acquire)) throw ProgramStopped{};
}

void RequestPlatformExit() {
    exiting.store(true, std::memory_order_release);
    WakeKeyReaders();
}

bool PlatformExiting() {
    return exiting.load(std::memory_order_acquire);
}

void ResetPlatformExit() {
    exiting.store(false, std::memory_order_release);
    TakePendingRuntimeError();
}

void EndProgram() {
    RequestPlatformExit();
    throw ProgramStopped{};
}
