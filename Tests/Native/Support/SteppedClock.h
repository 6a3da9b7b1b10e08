#pragma once
// A real-time clock that moves only when told.

#include "Runtime/Misc/RealtimeClock.h"

class SteppedClock : public RealtimeClock
{
public:
    explicit SteppedClock(double start = 1000.0) : now(start) {}
    double Seconds() override { return now; }
    void Advance(double seconds) { now += seconds; }

    double now;
};
