// The stroke language: pen commands that draw from the pen position in the pen colour.
//
//   U D L R E F G H [n]   move n pixels (default 1) up, down, left, right or diagonally, drawing a line
//                         with both end points; n = 0 plots the pixel under the pen, a negative n moves
//                         the other way
//   B                     before a move or M: move without drawing
//   N                     before a move or M: draw, then put the pen back where it was
//   M +-dx,dy             move by an offset when the first number has a sign, else to the point (x, y)
//   C n                   pen colour n (0 to 15)
//   P f,b                 flood fill from the pen with f up to border b; f becomes the pen colour
//
// Letters count in either case and blanks between tokens are skipped. Every number lies in -32768..32767,
// which keeps the pen arithmetic small however long the string. A faulty command stops the run with
// "Illegal function call": what was drawn stays and the pen goes back to where it was before the string.

#include <array>
#include <cstddef>
#include <mutex>
#include <string_view>

#include "platform/graphics.h"
#include "platform/pending_events.h"
#include "platform/runtime_error.h"
#include "platform/screen_buffer.h"
#include "platform/upper_case.h"

namespace {

constexpr long long SmallestNumber = -32768;
constexpr long long LargestNumber = 32767;

struct Direction {
    char letter;
    int dx;
    int dy;
};

// Screen y grows downwards.
// clang-format off
constexpr std::array<Direction, 8> Directions{{
    {'U',  0, -1},
    {'D',  0,  1},
    {'L', -1,  0},
    {'R',  1,  0},
    {'E',  1, -1},
    {'F',  1,  1},
    {'G', -1,  1},
    {'H', -1, -1},
}};
// clang-format on

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Cursor {
    std::string_view text;
    std::size_t position = 0;

    bool AtEnd() const { return position >= text.size(); }
    // The next byte, upper-cased; only meaningful when not AtEnd.
    char Peek() const { return UpperCaseByte(text[position]); }
    char Advance() { return UpperCaseByte(text[position++]); }
    void SkipBlanks() {
        while (!AtEnd() && text[position] == ' ') ++position;
    }
    bool Match(char expected) {
        SkipBlanks();
        if (AtEnd() || Peek() != expected) return false;
        ++position;
        return true;
    }
    bool AtNumber() {
        SkipBlanks();
        return !AtEnd() && (IsDigit(Peek()) || Peek() == '+' || Peek() == '-');
    }
};

// An optional sign and one or more decimal digits, in -32768..32767. False when there is no number or it
// is out of range; `hasSign` tells whether a sign was written.
bool ReadNumber(Cursor& cursor, long long* value, bool* hasSign = nullptr) {
    cursor.SkipBlanks();
    bool negative = false;
    bool sign = false;
    if (!cursor.AtEnd() && (cursor.Peek() == '+' || cursor.Peek() == '-')) {
        negative = cursor.Advance() == '-';
        sign = true;
    }
    if (cursor.AtEnd() || !IsDigit(cursor.Peek())) return false;
    long long magnitude = 0;
    while (!cursor.AtEnd() && IsDigit(cursor.Peek())) {
        const int digit = cursor.Advance() - '0';
        // Once out of range the value stops growing, so no run of digits can overflow it.
        if (magnitude <= LargestNumber + 1) magnitude = magnitude * 10 + digit;
    }
    // A fraction is no whole number: the command that reads it is faulty.
    if (!cursor.AtEnd() && cursor.Peek() == '.') return false;
    long long result = negative ? -magnitude : magnitude;
    if (result < SmallestNumber || result > LargestNumber) return false;
    *value = result;
    if (hasSign != nullptr) *hasSign = sign;
    return true;
}

bool ReadColour(Cursor& cursor, int* colour) {
    long long value = 0;
    if (!ReadNumber(cursor, &value) || value < 0 || value > 15) return false;
    *colour = static_cast<int>(value);
    return true;
}

const Direction* FindDirection(char letter) {
    for (const Direction& direction : Directions) {
        if (direction.letter == letter) return &direction;
    }
    return nullptr;
}

struct StrokeRun {
    ScreenBuffer& screen;
    Cursor cursor;
    bool drew = false;

    // Goes to (x, y), drawing unless `blank`; with `keepPen` the pen stays where it was.
    void MoveTo(long long x, long long y, bool blank, bool keepPen) {
        if (!blank) {
            RasterLine(screen, screen.penX, screen.penY, x, y, screen.penColour);
            drew = true;
        }
        if (!keepPen) {
            screen.penX = x;
            screen.penY = y;
        }
    }

    bool Move(const Direction& direction, bool blank, bool keepPen) {
        long long count = 1;
        if (cursor.AtNumber() && !ReadNumber(cursor, &count)) return false;
        MoveTo(screen.penX + direction.dx * count, screen.penY + direction.dy * count, blank, keepPen);
        return true;
    }

    bool MoveBy(bool blank, bool keepPen) {
        long long x = 0;
        long long y = 0;
        bool relative = false;
        if (!ReadNumber(cursor, &x, &relative) || !cursor.Match(',') || !ReadNumber(cursor, &y)) return false;
        if (relative) {
            x += screen.penX;
            y += screen.penY;
        }
        MoveTo(x, y, blank, keepPen);
        return true;
    }

    bool Paint() {
        int fill = 0;
        int border = 0;
        if (!ReadColour(cursor, &fill) || !cursor.Match(',') || !ReadColour(cursor, &border)) return false;
        RasterFloodFill(screen, screen.penX, screen.penY, fill, border);
        screen.penColour = fill;
        drew = true;
        return true;
    }

    // One command with its prefixes; false when it is faulty.
    bool Command() {
        bool blank = false;
        bool keepPen = false;
        for (;;) {
            cursor.SkipBlanks();
            if (cursor.AtEnd()) return false;  // a prefix with nothing after it
            char letter = cursor.Advance();
            switch (letter) {
                case 'B':
                    blank = true;
                    continue;
                case 'N':
                    keepPen = true;
                    continue;
                case 'M':
                    return MoveBy(blank, keepPen);
                case 'C':
                    return !blank && !keepPen && ReadColour(cursor, &screen.penColour);
                case 'P':
                    return !blank && !keepPen && Paint();
                default: {
                    const Direction* direction = FindDirection(letter);
                    return direction != nullptr && Move(*direction, blank, keepPen);
                }
            }
        }
    }

    // Runs every command; false when one was faulty (the run stops there).
    bool All() {
        for (;;) {
            cursor.SkipBlanks();
            if (cursor.AtEnd()) return true;
            if (!Command()) return false;
        }
    }
};

}  // namespace

void RunStrokeString(std::string_view strokes, CallSite where) {
    bool faulty = false;
    {
        ScreenBuffer& screen = TheScreen();
        std::lock_guard lock(screen.mutex);
        if (!screen.graphicsMode) {
            faulty = true;
        } else {
            long long startX = screen.penX;
            long long startY = screen.penY;
            StrokeRun run{screen, Cursor{strokes}};
            if (!run.All()) {
                faulty = true;
                screen.penX = startX;
                screen.penY = startY;
            }
            if (run.drew) MarkChanged(screen);
        }
    }
    if (faulty) RaiseRuntimeError(IllegalFunctionCall, where);
    CheckPendingEvents();
}
