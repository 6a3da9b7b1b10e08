/*
 * Keeps a pointer to the clock in use; it starts at the built-in monotonic clock, and a null
 * argument restores that one.
 */
#include "Runtime/Misc/RealtimeClock.h"

#include "Runtime/Utilities/Thread.h"

namespace
{
MonotonicRealtimeClock gMonotonicClock;
RealtimeClock* gClock = &gMonotonicClock;
}

double MonotonicRealtimeClock::Seconds()
{
    return static_cast<double>(MachTicksToNanoseconds(GetMachAbsoluteTime())) * 1e-9;
}

void SetRealtimeClock(RealtimeClock* clock)
{
    gClock = clock != nullptr ? clock : &gMonotonicClock;
}

RealtimeClock& GetRealtimeClock()
{
    return *gClock;
}
