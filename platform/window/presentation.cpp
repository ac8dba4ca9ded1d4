/*
 * Runs the presentation thread, which calls MakeFrameIfChanged in a loop and hands each new frame
 * to the window thread by swapping buffers under handoffMutex. stopMutex guards the loop's control
 * state: stopping, changeExpected and the eager deadline. After ExpectScreenChange, the loop
 * checks every 2 ms for up to 100 ms, or until a frame is made; otherwise it checks every 32 ms.
 */
#include "platform/window/presentation.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr auto FramePeriod = std::chrono::milliseconds(32);
// After a key press: how often to look for the program's answer, and for how long.
constexpr auto EagerPeriod = std::chrono::milliseconds(2);
constexpr auto EagerSpan = std::chrono::milliseconds(100);

std::mutex handoffMutex;
Frame newestFrame;
bool newestFrameFresh = false;

std::mutex stopMutex;
std::condition_variable wakePresenter;
bool stopping = false;
bool changeExpected = false;
std::chrono::steady_clock::time_point eagerUntil;
std::thread presenter;

void PublishFrame(Frame* frame) {
    std::lock_guard lock(handoffMutex);
    // The worker gets the previous newest buffer back for reuse. A frame the window thread never
    // took is overwritten by the newer one.
    std::swap(newestFrame, *frame);
    newestFrameFresh = true;
}

void PresentationLoop() {
    // Named so that a look at /proc or a debugger tells the platform's threads apart.
    pthread_setname_np(pthread_self(), "presentation");
    std::uint64_t generation = 0;
    Frame work;
    std::unique_lock lock(stopMutex);
    while (!stopping) {
        // stopMutex is released during frame making, so ExpectScreenChange and StopPresentation
        // never wait behind that work.
        lock.unlock();
        const bool made = MakeFrameIfChanged(&generation, &work);
        if (made) PublishFrame(&work);
        lock.lock();
        // A new expectation opens a 100 ms eager window. A frame made without a new expectation
        // closes the window, so later frames return to the 32 ms pace.
        if (changeExpected) {
            changeExpected = false;
            eagerUntil = std::chrono::steady_clock::now() + EagerSpan;
        } else if (made) {
            eagerUntil = {};
        }
        const bool eager = std::chrono::steady_clock::now() < eagerUntil;
        // The predicate ends the wait early on a stop or on a new expectation.
        wakePresenter.wait_for(lock, eager ? EagerPeriod : FramePeriod,
                               [] { return stopping || changeExpected; });
    }
}

}  // namespace

void StartPresentation() {
    {
        std::lock_guard lock(stopMutex);
        stopping = false;
    }
    presenter = std::thread(PresentationLoop);
}

void StopPresentation() {
    {
        std::lock_guard lock(stopMutex);
        stopping = true;
    }
    wakePresenter.notify_all();
    if (presenter.joinable()) presenter.join();
}

void ExpectScreenChange() {
    {
        std::lock_guard lock(stopMutex);
        changeExpected = true;
    }
    wakePresenter.notify_all();
}

bool TakeNewestFrame(Frame* frame) {
    std::lock_guard lock(handoffMutex);
    if (!newestFrameFresh) return false;
    std::swap(newestFrame, *frame);
    newestFrameFresh = false;
    return true;
}
