/*
 * Holds at most one pending run-time error, which may be raised on any thread and is taken by the
 * program thread. The error is reported through a replaceable reporter, or else to standard error.
 * An atomic flag lets RuntimeErrorPending be checked without taking the mutex, while the mutex
 * guards the error itself and the reporter.
 */
#include "platform/runtime_error.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace {

std::mutex errorMutex;
std::optional<RuntimeError> pendingError;
std::atomic<bool> errorPending{false};
RuntimeErrorReporter reporter;

}  // namespace

std::string RuntimeErrorMessage(int number) {
    switch (number) {
        case IllegalFunctionCall:
            return "Illegal function call";
        case SubscriptOutOfRange:
            return "Subscript out of range";
        default:
            return "Unprintable error";
    }
}

void RaiseRuntimeError(int number, CallSite where) {
    std::lock_guard lock(errorMutex);
    // The first error wins: a second raise before the first is taken is dropped, line and all.
    if (pendingError) return;
    pendingError = RuntimeError{number, RuntimeErrorMessage(number), where.line()};
    errorPending.store(true, std::memory_order_release);
}

bool RuntimeErrorPending() {
    return errorPending.load(std::memory_order_acquire);
}

std::optional<RuntimeError> TakePendingRuntimeError() {
    std::lock_guard lock(errorMutex);
    std::optional<RuntimeError> error = std::move(pendingError);
    pendingError.reset();
    errorPending.store(false, std::memory_order_release);
    return error;
}

void SetRuntimeErrorReporter(RuntimeErrorReporter newReporter) {
    std::lock_guard lock(errorMutex);
    reporter = std::move(newReporter);
}

bool ReportRuntimeError(const RuntimeError& error) {
    // The reporter is copied and called outside the lock. Otherwise a reporter that raised an
    // error or replaced itself would lock the non-recursive mutex twice.
    RuntimeErrorReporter current;
    {
        std::lock_guard lock(errorMutex);
        current = reporter;
    }
    // A false result makes CheckPendingEvents end the program. The default report prints the error
    // and lets the program go on.
    if (current) return current(error);
    std::cerr << "Unhandled Error #" << error.number << ": Line: " << error.line << ": " << error.message
              << '\n';
    return true;
}
