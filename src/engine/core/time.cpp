/*
 * Reads calendar time from a replaceable source, or from the system clock when none is set, and
 * derives local time from it.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::function<double()> wallClockSource;

}  // namespace

double WallClock::UtcSeconds() {
    if (wallClockSource) return wallClockSource();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double WallClock::LocalSeconds() {
    const double utc = UtcSeconds();
    const auto whole = static_cast<std::time_t>(utc);
    std::tm local{};
    // An offset of two hours east adds 7200; if the conversion fails, the UTC count is returned.
    return localtime_r(&whole, &local) ? utc + static_cast<double>(local.tm_gmtoff) : utc;
}

void WallClock::SetSource(std::function<double()> utcSeconds) {
    wallClockSource = std::move(utcSeconds);
}

}  // namespace engine
