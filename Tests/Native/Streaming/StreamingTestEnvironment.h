#pragma once
// The engine's class start-up, run once per test process, and a real-time clock that moves only
// when told.

#include "Runtime/Misc/RealtimeClock.h"

class SteppedClock : public RealtimeClock
{
public:
    double Seconds() override { return now; }
    double now = 1000.0;
};

SteppedClock& StreamingTestClock();
