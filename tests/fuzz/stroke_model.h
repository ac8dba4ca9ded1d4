#pragma once

// What a stroke string does to the pen, worked out without drawing anything: where the pen ends and in
// which colour, or where the first faulty command starts. It follows the language as stroke_language.cpp
// documents it (moves with a count that may be 0 or negative, the B and N prefixes, M by an offset or to a
// point, C, P, numbers in -32768..32767 that may not run on into a fraction), not that file's code.

#include <cstddef>
#include <string_view>

struct StrokeOutcome {
    bool faulty = false;
    std::size_t faultyCommandAt = 0;  // the commands before this offset ran
    long long x = 0;
    long long y = 0;
    int colour = 0;
};

class StrokeModel {
  public:
    static StrokeOutcome Run(std::string_view text, long long x, long long y, int colour) {
        StrokeModel model{text};
        StrokeOutcome outcome{false, 0, x, y, colour};
        for (;;) {
            model.SkipBlanks();
            if (model.at_ == text.size()) return outcome;
            const std::size_t commandAt = model.at_;
            if (!model.Command(outcome)) {
                return {true, commandAt, x, y, outcome.colour};
            }
        }
    }

  private:
    explicit StrokeModel(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool AtDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
    bool AtSign() const { return at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'); }

    bool Number(long long* value, bool* withSign = nullptr) {
        SkipBlanks();
        const bool sign = AtSign();
        const bool negative = sign && text_[at_] == '-';
        if (sign) ++at_;
        if (!AtDigit()) return false;
        long long magnitude = 0;
        while (AtDigit()) {
            magnitude = magnitude * 10 + (text_[at_++] - '0');
            if (magnitude > 100000) magnitude = 100000;  // out of range either way
        }
        if (at_ < text_.size() && text_[at_] == '.') return false;
        *value = negative ? -magnitude : magnitude;
        if (withSign != nullptr) *withSign = sign;
        return *value >= -32768 && *value <= 32767;
    }
    bool Colour(int* colour) {
        long long value = 0;
        if (!Number(&value) || value < 0 || value > 15) return false;
        *colour = static_cast<int>(value);
        return true;
    }
    bool Comma() {
        SkipBlanks();
        if (at_ == text_.size() || text_[at_] != ',') return false;
        ++at_;
        return true;
    }

    // One command with its prefixes; false when faulty.
    bool Command(StrokeOutcome& pen) {
        bool blank = false;
        bool keep = false;
        for (;;) {
            SkipBlanks();
            if (at_ == text_.size()) return false;
            char letter = text_[at_++];
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
            switch (letter) {
                case 'B':
                    blank = true;
                    continue;
                case 'N':
                    keep = true;
                    continue;
                case 'C':
                    return !blank && !keep && Colour(&pen.colour);
                case 'P': {
                    int border = 0;
                    int fill = 0;
                    if (blank || keep || !Colour(&fill) || !Comma() || !Colour(&border)) return false;
                    pen.colour = fill;
                    return true;
                }
                case 'M': {
                    long long dx = 0;
                    long long dy = 0;
                    bool relative = false;
                    if (!Number(&dx, &relative) || !Comma() || !Number(&dy)) return false;
                    if (!keep) {
                        pen.x = relative ? pen.x + dx : dx;
                        pen.y = relative ? pen.y + dy : dy;
                    }
                    return true;
                }
            }
            // Up, down, left, right, then the diagonals clockwise from up-right; y grows downwards.
            constexpr std::string_view Moves = "UDLREFGH";
            constexpr int StepX[] = {0, 0, -1, 1, 1, 1, -1, -1};
            constexpr int StepY[] = {-1, 1, 0, 0, -1, 1, 1, -1};
            const std::size_t move = Moves.find(letter);
            if (move == std::string_view::npos) return false;
            long long count = 1;
            SkipBlanks();
            if ((AtDigit() || AtSign()) && !Number(&count)) return false;
            if (!keep) {
                pen.x += StepX[move] * count;
                pen.y += StepY[move] * count;
            }
            return true;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};
