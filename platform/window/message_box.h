#pragma once

// The message boxes of the platform: the run-time error report ("Unhandled Error #n", Yes/No) and the
// start-up alert (OK). The box itself is a window, so only the window thread shows it; the program thread
// asks for it here and waits for the answer.

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime_error.h"

enum class MessageBoxButtons { Ok, YesNo };

struct MessageBoxContent {
    std::string title;
    std::vector<std::string> lines;
    MessageBoxButtons buttons;
};

MessageBoxContent RuntimeErrorBox(const RuntimeError& error);
MessageBoxContent AlertBox(const std::string& text);

// Program thread: has the window thread show the box and waits for the answer. True for Yes; false for
// No, and when the platform exits while the box is up (the wait ends then).
bool AskOnWindowThread(const MessageBoxContent& content);

// Window thread: the box a waiting program thread asked for, once; none when no one asks.
std::optional<MessageBoxContent> TakeMessageBoxRequest();
// Window thread: the answer of the box, which ends the program thread's wait.
void AnswerMessageBox(bool yes);
// Ends a wait in AskOnWindowThread without an answer, once the platform is exiting.
void WakeMessageBoxWaiters();
