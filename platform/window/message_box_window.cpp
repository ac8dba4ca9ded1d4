/*
 * Shows one message box at a time in its own freeglut window, kept in the file-level `box`.
 * OpenMessageBoxWindow lays out the text and buttons, creates the window centred over its owner,
 * sets its callbacks and makes the owner current again. A click, a key passed through
 * MessageBoxKey, or the window manager's close button each end the box with one answer. The box
 * state is reset before onAnswer runs, so the box is already closed when the callback sees the
 * answer.
 */
#include "platform/window/message_box_window.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/upper_case.h"
#include "platform/window/window_hints.h"

namespace {

// Layout in pixels, close to a desktop message box.
constexpr int Margin = 16;
constexpr int LineHeight = 18;
constexpr int TextAscent = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 10;
constexpr int MinimumWidth = 240;

// x and y are the button's top-left corner in box pixels, set by OpenMessageBoxWindow; the button
// is ButtonWidth x ButtonHeight from there.
struct Button {
    const char* label;
    bool answer;
    std::string_view keys;  // the keys that press it, upper case
    int x = 0;
    int y = 0;
};

// A window of 0 means no box is open; MessageBoxWindowOpen and every callback test for that.
struct OpenBox {
    int window = 0;
    int width = 0;
    int height = 0;
    bool answered = false;
    MessageBoxContent content;
    std::vector<Button> buttons;
    std::function<void(bool)> onAnswer;
};

OpenBox box;

void* const Font = GLUT_BITMAP_HELVETICA_12;

// Pixel width of text in the bitmap font, used both to size the box and to centre button labels.
int TextWidth(const std::string& text) {
    return glutBitmapLength(Font, reinterpret_cast<const unsigned char*>(text.c_str()));
}

// The window id and callback are taken out before the reset because the reset clears them, and a
// second call after the first answer does nothing.
void Answer(bool yes) {
    if (box.window == 0 || box.answered) return;
    box.answered = true;
    const int window = box.window;
    const std::function<void(bool)> onAnswer = std::move(box.onAnswer);
    box = OpenBox{};
    // glutDestroyWindow calls the close callback too; `answered` was set first so it does nothing then.
    glutDestroyWindow(window);
    if (onAnswer) onAnswer(yes);
}

void FillRectangle(int x, int y, int width, int height) {
    glBegin(GL_QUADS);
    glVertex2i(x, y);
    glVertex2i(x + width, y);
    glVertex2i(x + width, y + height);
    glVertex2i(x, y + height);
    glEnd();
}

void OutlineRectangle(int x, int y, int width, int height) {
    // Half-pixel offsets put the outline on pixel centres, so every side is exactly one pixel wide.
    glBegin(GL_LINE_LOOP);
    glVertex2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    glVertex2f(static_cast<float>(x + width) - 0.5f, static_cast<float>(y) + 0.5f);
    glVertex2f(static_cast<float>(x + width) - 0.5f, static_cast<float>(y + height) - 0.5f);
    glVertex2f(static_cast<float>(x) + 0.5f, static_cast<float>(y + height) - 0.5f);
    glEnd();
}

void DrawText(int x, int baseline, const std::string& text) {
    glRasterPos2i(x, baseline);
    glutBitmapString(Font, reinterpret_cast<const unsigned char*>(text.c_str()));
}

// The projection puts y = 0 at the top, like freeglut's mouse coordinates, so drawing and
// hit-testing share the layout numbers. The first text baseline is at 16 + 12 = 28 and each line
// after it is 18 lower.
void DisplayBox() {
    glViewport(0, 0, box.width, box.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, box.width, box.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.94f, 0.94f, 0.94f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    glColor3f(0.0f, 0.0f, 0.0f);
    int baseline = Margin + TextAscent;
    for (const std::string& line : box.content.lines) {
        DrawText(Margin, baseline, line);
        baseline += LineHeight;
    }
    for (const Button& button : box.buttons) {
        glColor3f(0.88f, 0.88f, 0.88f);
        FillRectangle(button.x, button.y, ButtonWidth, ButtonHeight);
        glColor3f(0.2f, 0.2f, 0.2f);
        OutlineRectangle(button.x, button.y, ButtonWidth, ButtonHeight);
        glColor3f(0.0f, 0.0f, 0.0f);
        const std::string label = button.label;
        // The label is centred across the button, and its baseline is y + (23 + 12) / 2 - 1 = y +
        // 16 under integer division.
        DrawText(button.x + (ButtonWidth - TextWidth(label)) / 2,
                 button.y + (ButtonHeight + TextAscent) / 2 - 1, label);
    }
    glutSwapBuffers();
}

// Any size other than the laid-out one is pushed back to it.
void ReshapeBox(int width, int height) {
    if (width != box.width || height != box.height) glutReshapeWindow(box.width, box.height);
}

void MouseOnBox(int mouseButton, int state, int x, int y) {
    // Only the release of the left button answers, and only inside a button; the right and bottom
    // edges are excluded.
    if (mouseButton != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
    for (const Button& button : box.buttons) {
        if (x >= button.x && x < button.x + ButtonWidth && y >= button.y && y < button.y + ButtonHeight) {
            Answer(button.answer);
            return;
        }
    }
}

// Keys typed into the box window take the same path as keys that KeyPressed forwards from the main
// window.
void KeyOnBox(unsigned char key, int, int) {
    MessageBoxKey(key);
}

void CloseBox() {
    // The window manager's close button: the box gives its last answer, No (or OK for an alert). freeglut
    // also calls this when it destroys a box that was answered already, maybe after the next box opened,
    // so only the box's own window counts.
    if (box.window == 0 || box.answered || glutGetWindow() != box.window) return;
    box.answered = true;
    const std::function<void(bool)> onAnswer = std::move(box.onAnswer);
    // Closing an alert gives true, as its OK does; closing a Yes/No box gives false.
    const bool yes = box.content.buttons == MessageBoxButtons::Ok;
    box = OpenBox{};
    if (onAnswer) onAnswer(yes);
}

}  // namespace

void OpenMessageBoxWindow(const MessageBoxContent& content, int ownerWindow,
                          std::function<void(bool)> onAnswer) {
    box = OpenBox{};
    box.content = content;
    box.onAnswer = std::move(onAnswer);
    if (content.buttons == MessageBoxButtons::YesNo) {
        // Yes/No answer only to Y and N, which are matched after upper-casing, so y and n work
        // too.
        box.buttons = {Button{"Yes", true, "Y"}, Button{"No", false, "N"}};
    } else {
        // A box with one button closes as a desktop's message box does: ENTER, space or ESC.
        box.buttons = {Button{"OK", true, "\r \x1b"}};
    }

    // With two buttons, buttonsWidth = 2 x (75 + 10) - 10 = 160. If the box is 240 wide, Yes sits
    // at x 40 and No at x 125. With three lines, buttonsTop = 16 + 54 + 16 = 86 and the height is
    // 86 + 23 + 16 = 125.
    int textWidth = TextWidth(content.title) + 2 * Margin;  // the title is in the frame; keep room for it
    for (const std::string& line : content.lines) textWidth = std::max(textWidth, TextWidth(line));
    const int buttonsWidth = static_cast<int>(box.buttons.size()) * (ButtonWidth + ButtonGap) - ButtonGap;
    box.width = std::max({MinimumWidth, textWidth + 2 * Margin, buttonsWidth + 2 * Margin});
    const int buttonsTop = Margin + static_cast<int>(content.lines.size()) * LineHeight + Margin;
    box.height = buttonsTop + ButtonHeight + Margin;
    int x = (box.width - buttonsWidth) / 2;
    for (Button& button : box.buttons) {
        button.x = x;
        button.y = buttonsTop;
        x += ButtonWidth + ButtonGap;
    }

    // glutGet and CurrentXWindow read the current window, so the owner is made current before its
    // X id and geometry are read.
    glutSetWindow(ownerWindow);
    const unsigned long ownerXWindow = CurrentXWindow();
    const int ownerX = glutGet(GLUT_WINDOW_X);
    const int ownerY = glutGet(GLUT_WINDOW_Y);
    const int ownerWidth = glutGet(GLUT_WINDOW_WIDTH);
    const int ownerHeight = glutGet(GLUT_WINDOW_HEIGHT);
    glutInitWindowSize(box.width, box.height);
    // The box is centred over the owner and clamped so it never starts left of or above the
    // screen's origin.
    glutInitWindowPosition(std::max(0, ownerX + (ownerWidth - box.width) / 2),
                           std::max(0, ownerY + (ownerHeight - box.height) / 2));
    box.window = glutCreateWindow(content.title.c_str());
    // glutCreateWindow made the box current, so the size and dialog hints go to the box and not
    // the owner.
    FixCurrentWindowSize(box.width, box.height);
    MakeCurrentWindowDialogOf(ownerXWindow);
    glutDisplayFunc(DisplayBox);
    glutReshapeFunc(ReshapeBox);
    glutMouseFunc(MouseOnBox);
    glutKeyboardFunc(KeyOnBox);
    glutCloseFunc(CloseBox);
    glutSetWindow(ownerWindow);
}

bool MessageBoxWindowOpen() {
    return box.window != 0;
}

void MessageBoxKey(unsigned char key) {
    if (box.window == 0) return;
    // Each button's keys are upper case, so the key is upper-cased before lookup; a zero byte
    // never matches.
    const auto upper = static_cast<unsigned char>(UpperCaseByte(static_cast<char>(key)));
    for (const Button& button : box.buttons) {
        if (upper != '\0' && button.keys.find(static_cast<char>(upper)) != std::string_view::npos) {
            Answer(button.answer);
            return;
        }
    }
}
