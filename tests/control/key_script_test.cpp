// Random key scripts, typed while the clock moves in random steps (over midnight too), drive the main
// program. Whatever the script did, no run-time error is ever raised, and a route key and ENTER then leave
// exactly the screen, palette included, of a fresh run given that route key and ENTER; where lamps flash,
// they go on flashing as in the fresh run over the same clock readings. A script that ends in ESC ends the
// run with the screen cleared.
//
// The scripts come from fixed seeds, so every run of the suite plays the same ones and a failure names the
// seed and the script that shows it.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string_view>

#include "platform/runtime_error.h"
#include "tests/control/program_run.h"

namespace {

// Keys that choose nothing, dropped while waiting and while lamps flash: characters, and an arrow and F1,
// which have none.
constexpr std::string_view OtherCharacters = "Mm1 \n\x01@Z\t\x7f\xff\x80";
const std::string NoCharacterKeys[] = {std::string("\0H", 2), std::string("\0;", 2)};

// What happens at one of the program's waits for a key or readings of the clock: these keys arrive, and
// after a reading the clock moves on this many steps.
struct Step {
    std::vector<std::string> keys;
    long long ticks = 0;
};

struct KeyScript {
    unsigned seed = 0;
    long long startTick = 0;
    std::vector<Step> steps;
    char route = 'A';           // typed with ENTER once the steps are used up
    long long closingTick = 0;  // the clock's step at the first reading after that ENTER
    bool endWithEsc = false;
};

std::string Printable(const std::string& key) {
    if (key == Enter) return "ENTER";
    if (key == Esc) return "ESC";
    std::ostringstream text;
    for (unsigned char byte : key) {
        if (byte >= 33 && byte < 127) {
            text << byte;
        } else {
            text << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        }
    }
    return text.str();
}

std::string Describe(const KeyScript& script) {
    std::ostringstream text;
    text << "seed " << script.seed << ", clock from step " << script.startTick << ":";
    for (const Step& step : script.steps) {
        text << " [";
        for (const std::string& key : step.keys) text << ' ' << Printable(key);
        text << " +" << step.ticks << "]";
    }
    if (script.endWithEsc) {
        text << ", then ESC";
    } else {
        text << ", then " << script.route << " ENTER, clock from step " << script.closingTick;
    }
    return text.str();
}

KeyScript MakeScript(unsigned seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    KeyScript script;
    script.seed = seed;
    // A quarter of the scripts start just before midnight.
    script.startTick = below(4) == 0 ? TicksPerDay - 1 - below(40) : below(static_cast<int>(TicksPerDay));
    const int steps = below(40);
    for (int index = 0; index < steps; ++index) {
        Step step;
        // Mostly one key or none, now and then a burst that overfills the key buffer.
        const int keys = below(8) == 0 ? 10 + below(12) : below(3);
        for (int key = 0; key < keys; ++key) {
            const int kind = below(10);
            if (kind < 4) {
                step.keys.emplace_back(1, static_cast<char>((below(2) ? 'a' : 'A') + below(12)));
            } else if (kind < 7) {
                step.keys.push_back(Enter);
            } else if (kind < 9) {
                step.keys.emplace_back(1, OtherCharacters[static_cast<std::size_t>(
                                              below(static_cast<int>(OtherCharacters.size())))]);
            } else {
                step.keys.push_back(NoCharacterKeys[below(2)]);
            }
        }
        // The clock stands, moves a step or a few, or jumps as after a pause.
        const int pace = below(10);
        step.ticks = pace < 3 ? 0 : pace < 8 ? 1 + below(3) : pace < 9 ? 8 : below(200);
        script.steps.push_back(step);
    }
    script.route = static_cast<char>('A' + below(12));
    script.closingTick = below(4) == 0 ? TicksPerDay - 1 - below(10) : below(static_cast<int>(TicksPerDay));
    script.endWithEsc = below(8) == 0;
    return script;
}

// Plays a script through the program's waits and clock readings, then the closing keys.
class ScriptPlayer {
  public:
    explicit ScriptPlayer(const KeyScript& script) : script_(script), tick_(script.startTick) {}

    void Play() {
        SetKeyWaitHook([this] { AtWait(); });
        SetClockSource([this] { return AtReading(); });
        try {
            RunMainProgram();
            problem_ = "RunMainProgram returned";
        } catch (const ProgramStopped&) {
        }
        SetKeyWaitHook({});
        SetClockSource({});
    }

    // The screen once the closing ENTER was handled, or none.
    const std::optional<ScreenView>& Screen() const { return screen_; }
    // FlashSlot's colour at each of the readings after that, while lamps flash.
    const std::vector<std::int32_t>& FlashSlotColours() const { return flashSlot_; }
    const std::string& Problem() const { return problem_; }
    bool Ended() const { return stage_ == Stage::Ending; }

  private:
    enum class Stage {
        Script,      // playing the steps
        TypeRoute,   // the route key is to be typed as soon as the key buffer has room
        AwaitRoute,  // the route key is typed; the program waits again once it has handled it
        AwaitEnter,  // ENTER is typed; the next wait or reading comes after it has been handled
        Ending,      // ESC is typed (or about to be), which ends the run
        Done,
    };

    void Type(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) PushKey(key);  // a full buffer drops the key, as a keyboard does
    }

    // Ends the script when its steps are used up; true while steps remain.
    bool NextStep(bool needKeys) {
        while (next_ < script_.steps.size()) {
            const Step& step = script_.steps[next_++];
            Type(step.keys);
            if (!needKeys || !step.keys.empty()) return true;
        }
        stage_ = script_.endWithEsc ? Stage::Ending : Stage::TypeRoute;
        return false;
    }

    void Stop(const std::string& problem) {
        if (problem_.empty()) problem_ = problem;
        stage_ = Stage::Done;
        RequestPlatformExit();
    }

    // Each hook, wait or reading, moves the closing keys on; `atWait` tells that the key buffer is empty.
    void Close(bool atWait) {
        switch (stage_) {
            case Stage::Script:
                break;
            case Stage::TypeRoute:
                if (PushKey(std::string(1, script_.route))) stage_ = Stage::AwaitRoute;
                break;
            case Stage::AwaitRoute:
                // An empty buffer: the route key was taken and handled, and nothing else is queued.
                if (atWait) {
                    PushKey(Enter);
                    stage_ = Stage::AwaitEnter;
                }
                break;
            case Stage::AwaitEnter:
                // ENTER has been handled: its aspects are shown, and if lamps flash, this is the reading
                // that starts the first phase; ten more readings, one step apart, see it end.
                if (!screen_) {
                    screen_ = SnapshotScreen();
                    tick_ = script_.closingTick;
                } else {
                    flashSlot_.push_back(PaletteEntry(FlashSlot));
                }
                if (atWait || flashSlot_.size() == 10) Stop("");
                break;
            case Stage::Ending:
                if (atWait && escTyped_) Stop("ESC did not end the run");
                if (!escTyped_) escTyped_ = PushKey(Esc);
                break;
            case Stage::Done:
                Stop("the program went on after it was asked to stop");
                break;
        }
    }

    void Count() {
        if (++hooks_ > 100000) Stop("the script never came to an end");
    }

    void AtWait() {
        Count();
        if (stage_ == Stage::Script && NextStep(true)) return;
        Close(true);
    }

    float AtReading() {
        Count();
        if (stage_ == Stage::Script && NextStep(false)) return Reading(script_.steps[next_ - 1].ticks);
        Close(false);
        return Reading(1);
    }

    // The clock's reading now; the clock then moves on `ticks` steps.
    float Reading(long long ticks) {
        const float reading = static_cast<float>(static_cast<double>(tick_) / 18.2);
        tick_ = (tick_ + ticks) % TicksPerDay;
        return reading;
    }

    const KeyScript& script_;
    long long tick_;
    std::size_t next_ = 0;
    Stage stage_ = Stage::Script;
    bool escTyped_ = false;
    int hooks_ = 0;
    std::optional<ScreenView> screen_;
    std::vector<std::int32_t> flashSlot_;
    std::string problem_;
};

class KeyScriptTest : public ProgramTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetRuntimeErrorReporter([this](const RuntimeError& error) {
            errors_.push_back(error);
            return true;
        });
    }
    void TearDown() override {
        SetRuntimeErrorReporter({});
        ProgramTest::TearDown();
    }

    std::vector<RuntimeError> errors_;
};

constexpr unsigned ScriptsPerBatch = 20;

TEST_P(KeyScriptTest, RouteAndEnterAfterAnyScriptShowTheFreshScreen) {
    for (unsigned index = 0; index < ScriptsPerBatch; ++index) {
        const KeyScript script = MakeScript(GetParam() * ScriptsPerBatch + index);
        SCOPED_TRACE(Describe(script));
        ResetProgramState();
        ScriptPlayer player(script);
        player.Play();
        const std::optional<ScreenView> screen = player.Screen();
        const ScreenView last = SnapshotScreen();
        ResetProgramState();

        EXPECT_EQ(player.Problem(), "");
        for (const RuntimeError& error : errors_) ADD_FAILURE() << "run-time error " << error.number;
        errors_.clear();
        if (script.endWithEsc) {
            EXPECT_TRUE(player.Ended());
            EXPECT_EQ(ScreenPixels(last, BlackAttr), last.width * last.height) << "ESC clears the screen";
        } else {
            // The fresh run: no steps, the same route key and ENTER and the same clock after them.
            KeyScript fresh;
            fresh.route = script.route;
            fresh.closingTick = script.closingTick;
            ScriptPlayer freshPlayer(fresh);
            freshPlayer.Play();
            ResetProgramState();
            ASSERT_TRUE(screen.has_value());
            ASSERT_TRUE(freshPlayer.Screen().has_value());
            EXPECT_TRUE(SameScreen(*screen, *freshPlayer.Screen()));
            EXPECT_EQ(player.FlashSlotColours(), freshPlayer.FlashSlotColours());
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyScriptTest, ::testing::Range(0u, 8u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Batch" + std::to_string(info.param);
                         });

}  // namespace
