// The real clock, with no test source installed: every reading is a whole number of steps of 1/18.2 s and
// is the local time of day, here worked out from the system's UTC time and the zone's own offset, without
// the C library's conversion. Each reading is taken between two looks at the UTC time, so however long the
// thread waits in between, the reading must lie on a step between the two.

#include "platform/clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr long SecondsPerDay = 86400;
constexpr long long StepsPerDay = 1572480;  // 86400 s x 18.2, a whole number
// A float near 86400 has a step of 1/128 s: a reading may lie that far from the step's exact time.
constexpr double ReadingTolerance = 1.0 / 128 / 2 + 1e-6;
// Whatever rounding the clock's own arithmetic does right at a step, within this it is not wrong.
constexpr double StepEdgeSeconds = 1e-6;

// The local time of day at this moment, for a zone `offset` seconds ahead of UTC.
double LocalSecondsNow(long offset) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long day = ((now.tv_sec + offset) % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    return static_cast<double>(day) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long long StepAt(double seconds) {
    return static_cast<long long>(std::floor(seconds * 18.2));
}

// Sets TZ for the life of the object, and puts the old setting back after it.
class ZoneSetting {
  public:
    explicit ZoneSetting(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }
    ~ZoneSetting() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneSetting(const ZoneSetting&) = delete;
    ZoneSetting& operator=(const ZoneSetting&) = delete;

  private:
    std::optional<std::string> old_;
};

// A POSIX TZ string for a zone `offset` seconds ahead of UTC; POSIX writes the offset west of UTC.
std::string PosixZone(long offset) {
    const long west = -offset;
    const long size = std::labs(west);
    std::ostringstream text;
    text << "TST" << (west < 0 ? "-" : "+") << size / 3600 << ':' << size / 60 % 60 << ':' << size % 60;
    return text.str();
}

struct Sampling {
    int readings = 0;
    int changes = 0;           // readings that differ from the one before
    bool sawMidnight = false;  // a reading lower than the one before
    std::string firstFault;
};

// Reads the clock over at least `seconds` of local time and two readings, and checks every reading against
// the local time of day before and after it.
Sampling SampleClock(long offset, double seconds) {
    Sampling seen;
    const double start = LocalSecondsNow(offset);
    float previous = -1.0f;
    for (;;) {
        const double before = LocalSecondsNow(offset);
        const float reading = SecondsSinceMidnight();
        const double after = LocalSecondsNow(offset);

        // The steps the clock may have been on while it was read, counted on past midnight.
        long long firstStep = StepAt(before - StepEdgeSeconds);
        long long lastStep = StepAt(after + StepEdgeSeconds);
        if (firstStep < 0) firstStep += StepsPerDay;
        if (lastStep < firstStep) lastStep += StepsPerDay;
        bool onAStep = false;
        for (long long step = firstStep; step <= lastStep && !onAStep; ++step) {
            const double exact = static_cast<double>(step % StepsPerDay) / 18.2;
            onAStep = std::fabs(static_cast<double>(reading) - exact) <= ReadingTolerance;
        }
        if (!onAStep && seen.firstFault.empty()) {
            std::ostringstream fault;
            fault.precision(10);
            fault << "reading " << reading << " (" << static_cast<double>(reading) * 18.2
                  << " steps) taken between local times " << before << " and " << after << " (steps "
                  << firstStep << " to " << lastStep << ")";
            seen.firstFault = fault.str();
        }
        ++seen.readings;
        if (previous >= 0.0f && reading != previous) ++seen.changes;
        if (reading < previous) seen.sawMidnight = true;
        previous = reading;

        double elapsed = after - start;
        if (elapsed < 0) elapsed += SecondsPerDay;
        if (elapsed >= seconds && seen.readings >= 2) return seen;
    }
}

class RealClockTest : public ::testing::Test {
  protected:
    void SetUp() override { SetClockSource({}); }
};

// UTC itself, a zone with seconds in its offset (Amsterdam's mean time, 19 minutes 32 seconds ahead: two
// seconds off the five-second beat at which 18 and 18.2 steps a second meet again), and one behind UTC.
TEST_F(RealClockTest, ReadsTheLocalTimeOfDayInWholeSteps) {
    const struct {
        const char* tz;
        long offset;
    } zones[] = {
        {"UTC0", 0},
        {"AMT-0:19:32", 19 * 60 + 32},
        {"HST10", -10 * 3600},
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.tz);
        ZoneSetting setting(zone.tz);
        const Sampling seen = SampleClock(zone.offset, 0.12);
        EXPECT_EQ(seen.firstFault, "");
        EXPECT_GE(seen.changes, 1) << seen.readings << " readings";
    }
}

// A zone chosen so that local midnight comes within the next second: the readings climb to the day's last
// steps and start again at 0. Should this thread be held off the processor until after midnight before
// its first reading, another zone is chosen.
TEST_F(RealClockTest, StartsAgainAtZeroAtLocalMidnight) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double utcOfDay = static_cast<double>(now.tv_sec % SecondsPerDay) + now.tv_nsec * 1e-9;
        // Local midnight 0.05 to 1.05 s from now, with an offset of whole seconds within half a day.
        long offset = -static_cast<long>(std::ceil(utcOfDay + 0.05));
        offset = ((offset % SecondsPerDay) + SecondsPerDay) % SecondsPerDay;
        if (offset > SecondsPerDay / 2) offset -= SecondsPerDay;
        const std::string tz = PosixZone(offset);
        SCOPED_TRACE(tz);

        ZoneSetting setting(tz);
        const double toMidnight = SecondsPerDay - LocalSecondsNow(offset);
        if (toMidnight > 1.05) continue;  // held off the processor past midnight already
        const Sampling seen = SampleClock(offset, toMidnight + 0.08);
        ASSERT_EQ(seen.firstFault, "");
        if (seen.sawMidnight) return;
    }
    ADD_FAILURE() << "no reading before and after midnight in three attempts";
}

}  // namespace
