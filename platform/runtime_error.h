#pragma once

// Run-time errors: a failing platform operation does nothing and leaves the error pending, with the line
// of the failing call; the next CheckPendingEvents (at the end of that same operation) reports it.

#include <functional>
#include <optional>
#include <string>

#include "platform/call_site.h"
#include "platform/pending_events.h"

constexpr int IllegalFunctionCall = 5;
constexpr int SubscriptOutOfRange = 9;

struct RuntimeError {
    int number;
    std::string message;
    unsigned line;
};

// Keeps the error pending; a second error before the report does not replace the first.
void RaiseRuntimeError(int number, CallSite where);
bool RuntimeErrorPending();
std::optional<RuntimeError> TakePendingRuntimeError();
std::string RuntimeErrorMessage(int number);

// Shows the report and returns true for "Continue" (Yes). The window installs its message box; tests
// install their own answer. Without one, the report goes to stderr and the program goes on.
using RuntimeErrorReporter = std::function<bool(const RuntimeError&)>;
void SetRuntimeErrorReporter(RuntimeErrorReporter reporter);
bool ReportRuntimeError(const RuntimeError& error);

// Thrown by a failing subscript to skip the rest of the step it stands in; RunStep catches it.
struct StepAborted {};

// Runs one step of the system's code that may fail part-way (a subscript inside a call's arguments):
// when it fails, the rest of the step is skipped and the error is reported after it.
template <typename Step>
void RunStep(Step&& step);

template <typename Step>
void RunStep(Step&& step) {
    try {
        step();
    } catch (const StepAborted&) {
    }
    CheckPendingEvents();
}
