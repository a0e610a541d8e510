// The system's monotonic clock and sleeping: the frame clock, the random seed and the frame
// pacing read time here and nowhere else.
#pragma once

// Seconds since some fixed point in the past; never goes backwards, unaffected by clock changes.
double PLATFORM_CLOCK___Seconds();
// Sleeps about that many seconds; nothing for zero or less.
void PLATFORM_CLOCK___Sleep(double dSeconds);
