#include "platform/window.h"

#include <GL/glew.h>
// GLEW must come before the other OpenGL headers.
#include <GL/freeglut.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/runtime_error.h"
#include "platform/screen_state.h"
#include "platform/window/display_hold.h"
#include "platform/window/display_loss.h"
#include "platform/window/key_entries.h"
#include "platform/window/message_box_window.h"
#include "platform/window/presentation.h"
#include "platform/window/program_thread.h"
#include "platform/window/window_hints.h"

// The window thread: freeglut's event loop, the key buffer's producer, and the redraw timer that shows
// the newest frame. Every freeglut and OpenGL call of the process is made on this thread.

namespace {

constexpr int RedrawPeriodMs = 8;
// The texture holds the largest screen; a smaller screen uses its top rows.
constexpr int TextureWidth = ScreenWidth;
constexpr int TextureHeight = GraphicsScreenHeight;

int mainWindow = 0;
int windowHeight = TextScreenHeight;
unsigned int screenTexture = 0;
Frame shownFrame;
bool shownFrameUploaded = false;
bool leaving = false;

void LeaveEventLoop() {
    if (leaving) return;
    leaving = true;
    glutLeaveMainLoop();
}

void UploadFrame() {
    if (shownFrameUploaded || shownFrame.rgba.empty()) return;
    glBindTexture(GL_TEXTURE_2D, screenTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shownFrame.width, shownFrame.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    shownFrame.rgba.data());
    shownFrameUploaded = true;
}

void DisplayScreen() {
    UploadFrame();
    glViewport(0, 0, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (shownFrame.width > 0 && shownFrame.height > 0) {
        // One texel per window pixel: the quad covers the window exactly and the texture is sampled
        // nearest, so every pixel shows its own screen pixel.
        const float right = static_cast<float>(shownFrame.width) / TextureWidth;
        const float bottom = static_cast<float>(shownFrame.height) / TextureHeight;
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, screenTexture);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(-1.0f, 1.0f);
        glTexCoord2f(right, 0.0f);
        glVertex2f(1.0f, 1.0f);
        glTexCoord2f(right, bottom);
        glVertex2f(1.0f, -1.0f);
        glTexCoord2f(0.0f, bottom);
        glVertex2f(-1.0f, -1.0f);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }
    glutSwapBuffers();
}

void ReshapeScreen(int width, int height) {
    // The user cannot resize the window: it follows the screen's size alone.
    if (width != ScreenWidth || height != windowHeight) glutReshapeWindow(ScreenWidth, windowHeight);
}

void KeyPressed(unsigned char key, int, int) {
    // While a message box is up, it takes every key.
    if (MessageBoxWindowOpen()) {
        MessageBoxKey(key);
        return;
    }
    const std::string entry = KeyEntryForCharacter(key, glutGetModifiers());
    if (!entry.empty() && PushKey(entry)) ExpectScreenChange();
}

void SpecialKeyPressed(int key, int, int) {
    if (MessageBoxWindowOpen()) return;
    const std::string entry = KeyEntryForSpecialKey(key);
    if (!entry.empty() && PushKey(entry)) ExpectScreenChange();
}

void CloseScreenWindow() {
    // The close button. freeglut calls this again when it destroys the window on the way out.
    if (leaving) return;
    StopProgramThread(SlowStop::Report);
    LeaveEventLoop();
}

void ShowAnswer(bool yes) {
    AnswerMessageBox(yes);
}

void RedrawTimer(int) {
    if (leaving) return;
    if (StopAcknowledged()) {
        LeaveEventLoop();
        return;
    }
    if (!MessageBoxWindowOpen()) {
        if (std::optional<MessageBoxContent> request = TakeMessageBoxRequest()) {
            OpenMessageBoxWindow(*request, mainWindow, ShowAnswer);
        }
    }
    if (TakeNewestFrame(&shownFrame)) {
        shownFrameUploaded = false;
        glutSetWindow(mainWindow);
        if (shownFrame.height != windowHeight) {
            windowHeight = shownFrame.height;
            FixCurrentWindowSize(ScreenWidth, windowHeight);
            glutReshapeWindow(ScreenWidth, windowHeight);
        }
        glutPostRedisplay();
    }
    glutTimerFunc(RedrawPeriodMs, RedrawTimer, 0);
}

void CreateScreenTexture() {
    glGenTextures(1, &screenTexture);
    glBindTexture(GL_TEXTURE_2D, screenTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureWidth, TextureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
}

// The threads stop in order: the program thread first, since it draws what the presentation thread
// presents. No std::thread may be left joinable when the process ends.
void StopThreads(SlowStop slowStop) {
    StopProgramThread(slowStop);
    StopPresentation();
}

// On a lost display the process ends with the one line that says so.
void StopThreadsQuietly() {
    StopThreads(SlowStop::Quiet);
}

}  // namespace

int RunPlatform(int argc, char** argv, void (*program)()) {
    EndProcessOnDisplayLoss(StopThreadsQuietly);
    if (!HoldDisplay(argc, argv)) return 1;

    glutInit(&argc, argv);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
    windowHeight = ScreenHeight();
    glutInitWindowSize(ScreenWidth, windowHeight);
    mainWindow = glutCreateWindow("Untitled");
    ReleaseDisplay();
    FixCurrentWindowSize(ScreenWidth, windowHeight);
    glutDisplayFunc(DisplayScreen);
    glutReshapeFunc(ReshapeScreen);
    glutKeyboardFunc(KeyPressed);
    glutSpecialFunc(SpecialKeyPressed);
    glutCloseFunc(CloseScreenWindow);
    CreateScreenTexture();

    const GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        const auto* text = reinterpret_cast<const char*>(glewGetErrorString(glewStatus));
        OpenMessageBoxWindow(AlertBox(text ? text : "GLEW failed"), mainWindow, nullptr);
    }

    SetRuntimeErrorReporter(
        [](const RuntimeError& error) { return AskOnWindowThread(RuntimeErrorBox(error)); });
    StartPresentation();
    StartProgramThread(program);
    glutTimerFunc(RedrawPeriodMs, RedrawTimer, 0);
    glutMainLoop();

    // The loop ends only after the program thread's acknowledgement.
    StopThreads(SlowStop::Report);
    SetRuntimeErrorReporter({});
    return ProgramExitCode();
}
