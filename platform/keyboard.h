#pragma once

// The key buffer between the window thread and the program thread. An entry is one character, or a zero
// byte and a PC scan code for a key without a character. The buffer holds 15 entries; further presses are
// dropped until the program reads.

#include <functional>
#include <string>

constexpr int KeyBufferSize = 15;

// Window thread: appends a press; returns false when the buffer was full and the press was dropped.
bool PushKey(const std::string& entry);

// Waits without spinning until a key is there and returns the first character of the oldest entry. The
// wait ends without a character (an empty string) once the platform is exiting.
std::string ReadKeyChar();

// Returns at once: "" when the buffer is empty, else the oldest entry, removed. Gives up the rest of the
// time slice on every call.
std::string PollKey();

void ClearKeyBuffer();
// Wakes a ReadKeyChar that waits, so it can see that the platform is exiting.
void WakeKeyReaders();

// Test seam: called by ReadKeyChar each time it finds the buffer empty, before it waits. A scripted test
// pushes its next keys here (or asks the platform to exit); an empty function removes the hook.
void SetKeyWaitHook(std::function<void()> hook);
