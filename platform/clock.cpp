// The PC's clock ticks 18.2 times a second; programs read the time of day in whole ticks, so the reading
// advances in steps of 1/18.2 s and starts again at 0 at local midnight.

#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/pending_events.h"

namespace {

constexpr double TicksPerSecond = 18.2;

std::mutex clockMutex;
std::function<float()> clockSource;

float RealSecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
    const double sinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    const double ticks = std::floor(sinceMidnight * TicksPerSecond);
    return static_cast<float>(ticks / TicksPerSecond);
}

}  // namespace

float SecondsSinceMidnight() {
    std::function<float()> source;
    {
        std::lock_guard lock(clockMutex);
        source = clockSource;
    }
    const float reading = source ? source() : RealSecondsSinceMidnight();
    CheckPendingEvents();
    return reading;
}

void SetClockSource(std::function<float()> source) {
    std::lock_guard lock(clockMutex);
    clockSource = std::move(source);
}
