/*
 * Hands one yes/no question at a time from a waiting thread to the window thread through a request
 * slot and an answer slot, both guarded by boxMutex. AskOnWindowThread posts the request and
 * blocks, the window thread takes it with TakeMessageBoxRequest, and AnswerMessageBox sends the
 * reply back.
 */
#include "platform/window/message_box.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/pending_events.h"

namespace {

std::mutex boxMutex;
std::condition_variable boxAnswered;
std::optional<MessageBoxContent> request;
std::optional<bool> answer;

// A wait also looks at the exit flag now and then, so an exit that slips between the flag and the wake
// still ends it.
constexpr auto ExitCheckPeriod = std::chrono::milliseconds(50);

}  // namespace

MessageBoxContent RuntimeErrorBox(const RuntimeError& error) {
    return {"Unhandled Error #" + std::to_string(error.number),
            {"Line: " + std::to_string(error.line), error.message, "Continue?"},
            MessageBoxButtons::YesNo};
}

MessageBoxContent AlertBox(const std::string& text) {
    return {"Alert", {text}, MessageBoxButtons::Ok};
}

bool AskOnWindowThread(const MessageBoxContent& content) {
    std::unique_lock lock(boxMutex);
    request = content;
    answer.reset();
    while (!answer && !PlatformExiting()) boxAnswered.wait_for(lock, ExitCheckPeriod);
    request.reset();
    // An exit that comes before any answer counts as No.
    const bool yes = answer.value_or(false);
    answer.reset();
    return yes;
}

std::optional<MessageBoxContent> TakeMessageBoxRequest() {
    std::lock_guard lock(boxMutex);
    std::optional<MessageBoxContent> taken = std::move(request);
    request.reset();
    return taken;
}

void AnswerMessageBox(bool yes) {
    {
        std::lock_guard lock(boxMutex);
        answer = yes;
    }
    boxAnswered.notify_all();
}

void WakeMessageBoxWaiters() {
    { std::lock_guard lock(boxMutex); }
    boxAnswered.notify_all();
}
