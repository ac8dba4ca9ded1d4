/*
 * Tests the message box hand-off between a program thread and a window thread. It covers the
 * content builders RuntimeErrorBox and AlertBox, and the exchange in which AskOnWindowThread posts
 * a request and blocks. The test fetches that request with TakeMessageBoxRequest as the window
 * thread would, then ends the wait with AnswerMessageBox or an exit request. Each test resets the
 * platform exit flag before and after, so an exit asked for in one test cannot end a wait in the
 * next.
 */
#include "platform/window/message_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/pending_events.h"

namespace {

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetPlatformExit(); }
    void TearDown() override { ResetPlatformExit(); }

    // Plays the window thread: waits for the program thread's request and returns it.
    static MessageBoxContent AwaitRequest() {
        // Polls for up to five seconds, 1 ms apart, so a program thread that never posts a request
        // fails the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::optional<MessageBoxContent> request = TakeMessageBoxRequest()) return *request;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "no message box was asked for";
        return {};
    }
};

TEST_F(MessageBoxTest, RuntimeErrorBoxText) {
    const MessageBoxContent box = RuntimeErrorBox({IllegalFunctionCall, "Illegal function call", 57});
    EXPECT_EQ(box.title, "Unhandled Error #5");
    EXPECT_EQ(box.lines, (std::vector<std::string>{"Line: 57", "Illegal function call", "Continue?"}));
    EXPECT_EQ(box.buttons, MessageBoxButtons::YesNo);

    const MessageBoxContent subscript = RuntimeErrorBox({SubscriptOutOfRange, "Subscript out of range", 3});
    EXPECT_EQ(subscript.title, "Unhandled Error #9");
    EXPECT_EQ(subscript.lines[0], "Line: 3");
}

TEST_F(MessageBoxTest, AlertBoxHasOnlyOk) {
    const MessageBoxContent box = AlertBox("Missing GL version");
    EXPECT_EQ(box.title, "Alert");
    EXPECT_EQ(box.lines, std::vector<std::string>{"Missing GL version"});
    EXPECT_EQ(box.buttons, MessageBoxButtons::Ok);
}

TEST_F(MessageBoxTest, ProgramThreadGetsTheAnswer) {
    for (const bool yes : {true, false}) {
        // std::launch::async forces a separate thread, so AskOnWindowThread can block there while
        // this thread plays the window thread; the loop checks that both yes and no come back
        // unchanged.
        std::future<bool> answer = std::async(std::launch::async, [] {
            return AskOnWindowThread(RuntimeErrorBox({5, "Illegal function call", 1}));
        });
        EXPECT_EQ(AwaitRequest().title, "Unhandled Error #5");
        // The request is handed over once.
        EXPECT_FALSE(TakeMessageBoxRequest().has_value());
        AnswerMessageBox(yes);
        EXPECT_EQ(answer.get(), yes);
    }
}

TEST_F(MessageBoxTest, ExitEndsTheWaitWithNo) {
    std::future<bool> answer =
        std::async(std::launch::async, [] { return AskOnWindowThread(AlertBox("waiting")); });
    AwaitRequest();
    // Sets the exit flag, then wakes the waiter so it looks at the flag; the wait must then end on
    // its own with false, as for a No.
    RequestPlatformExit();
    WakeMessageBoxWaiters();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(answer.get());
}

TEST_F(MessageBoxTest, StaleAnswerDoesNotAnswerTheNextBox) {
    // This answer arrives while no box is waiting, so the next box must ignore it: its wait still
    // times out after 100 ms, and only the fresh false ends it.
    AnswerMessageBox(true);  // a box answered after its wait ended
    std::future<bool> answer =
        std::async(std::launch::async, [] { return AskOnWindowThread(AlertBox("second")); });
    AwaitRequest();
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    AnswerMessageBox(false);
    EXPECT_FALSE(answer.get());
}

}  // namespace
