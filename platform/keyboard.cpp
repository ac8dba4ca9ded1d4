/*
 * Holds key presses in a bounded queue shared by two threads: the window thread appends with
 * PushKey, and the program thread takes them with ReadKeyChar or PollKey. One mutex guards both
 * the queue and the wait hook. A condition variable wakes a blocked reader when a key arrives, or
 * when WakeKeyReaders runs after an exit request. Every read ends with CheckPendingEvents, so a
 * stop request or a pending error is acted on right after the read.
 */
#include "platform/keyboard.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/pending_events.h"

namespace {

std::mutex keyMutex;
std::condition_variable keyArrived;
std::deque<std::string> keyBuffer;
std::function<void()> waitHook;

std::function<void()> CurrentWaitHook() {
    std::lock_guard lock(keyMutex);
    return waitHook;
}

}  // namespace

bool PushKey(const std::string& entry) {
    {
        std::lock_guard lock(keyMutex);
        // An empty entry is refused, so the empty string that PollKey and ReadKeyChar return can
        // only mean that no key was read.
        if (entry.empty() || static_cast<int>(keyBuffer.size()) >= KeyBufferSize) return false;
        keyBuffer.push_back(entry);
    }
    keyArrived.notify_all();
    return true;
}

std::string ReadKeyChar() {
    std::string key;
    bool hookCalled = false;
    for (;;) {
        std::unique_lock lock(keyMutex);
        if (!keyBuffer.empty()) {
            // Only the first character is returned, so an extended key gives its zero byte and its
            // scan code is dropped with the entry.
            key = keyBuffer.front().substr(0, 1);
            keyBuffer.pop_front();
            break;
        }
        if (PlatformExiting()) break;
        // The hook runs at most once per call; after it, an empty buffer means a real wait.
        if (waitHook && !hookCalled) {
            // Run the hook outside the lock: it pushes keys or asks the platform to exit.
            lock.unlock();
            hookCalled = true;
            if (auto hook = CurrentWaitHook()) hook();
            continue;
        }
        // The predicate repeats the check after every wake-up, so a spurious wake-up goes back to
        // waiting.
        keyArrived.wait(lock, [] { return !keyBuffer.empty() || PlatformExiting(); });
    }
    CheckPendingEvents();
    return key;
}

std::string PollKey() {
    std::string key;
    {
        std::lock_guard lock(keyMutex);
        if (!keyBuffer.empty()) {
            key = std::move(keyBuffer.front());
            keyBuffer.pop_front();
        }
    }
    // Yielding stops a program that polls in a loop from starving the window thread.
    std::this_thread::yield();
    CheckPendingEvents();
    return key;
}

void ClearKeyBuffer() {
    std::lock_guard lock(keyMutex);
    keyBuffer.clear();
}

void WakeKeyReaders() {
    { std::lock_guard lock(keyMutex); }
    keyArrived.notify_all();
}

void SetKeyWaitHook(std::function<void()> hook) {
    std::lock_guard lock(keyMutex);
    waitHook = std::move(hook);
}
