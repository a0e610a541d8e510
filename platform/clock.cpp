// Monotonic clock and sleep over clock_gettime and nanosleep (a sleep cut short by a signal is
// resumed for the time that is left).
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace {
const double NANOSECONDS_PER_SECOND = 1e9;
} // namespace

double PLATFORM_CLOCK___Seconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / NANOSECONDS_PER_SECOND;
}

void PLATFORM_CLOCK___Sleep(double dSeconds)
{
    if (!(dSeconds > 0.0))
        return;
    timespec ts;
    ts.tv_sec = static_cast<time_t>(dSeconds);
    ts.tv_nsec = static_cast<long>((dSeconds - static_cast<double>(ts.tv_sec)) * NANOSECONDS_PER_SECOND);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR)
    {
    }
}
